import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The integration settings section in the settings body over the program's own settings wiring, the
// local API, a loopback webhook receiver and the keyring.
SmallSettingsCase {
    name: "SmallSettingsIntegration"

    // Webhooks off: their controls are disabled and the template hidden, the notes stay. On, a typed
    // secret goes to the keyring and the field empties; an empty or blank edit keeps it; the test event
    // reaches the loopback receiver with the secret by POST and, with a template, by GET.
    function test_integration_webhooks() {
        around.keep("integration:webhook", "")
        around.forgetHeard()
        const window = shown("integration")
        const section = shownCalled(window.contentItem, "integrationSection")
        verify(!settings.webhooksEnabled)
        const address = shownCalled(section, "webhookUrl")
        const value = shownCalled(section, "headerValue")
        const test = shownCalled(section, "sendTest")
        verify(!address.enabled && !value.enabled && !test.enabled)
        const headerOff = shownCalled(section, "headerName")
        verify(!headerOff.enabled)
        verify(!Qt.colorEqual(headerOff.color, headerOff.Material.hintTextColor), "the name is not drawn as a hint")
        verify(!anyCalled(section, "webhookTemplate").visible)
        compare(value.placeholderText, "Header value")
        shoot(window, "settings-integration-off")

        mouseClick(reach(window, shownCalled(section, "theWayIn")))
        tryVerify(() => settings.webhooksEnabled, 2000)
        verify(address.enabled && !test.enabled, "no test without an address")
        typeInto(address, around.hookAddress)
        compare(settings.webhookUrl, around.hookAddress)
        verify(test.enabled)
        verify(!anyCalled(section, "webhookFault").visible)
        // The name stands as a value, not a hint, and a click takes it whole: typed over, not after.
        const header = shownCalled(section, "headerName")
        compare(header.color, header.Material.foreground)
        mouseClick(reach(window, header))
        tryVerify(() => header.selectedText === header.text, 2000, "the click takes the name whole")
        for (const letter of "X-Hook-Key")
            keyClick(letter)
        keyClick(Qt.Key_Return)
        compare(settings.webhookHeaderName, "X-Hook-Key")

        typeInto(reach(window, value), "hook-secret")
        compare(value.text, "", "the field empties at once")
        tryVerify(() => settings.webhookTokenStored, 5000, "the keyring answers")
        compare(around.kept("integration:webhook"), "hook-secret")
        compare(value.placeholderText, "Saved — type to replace it")
        // Passing through the field, or blanks alone, erase nothing.
        typeInto(value, "")
        typeInto(value, "   ")
        compare(value.text, "")
        wait(300)
        verify(settings.webhookTokenStored)
        compare(around.kept("integration:webhook"), "hook-secret")

        mouseClick(reach(window, test))
        tryVerify(() => around.heard().length >= 1, 15000, "the receiver hears the test event")
        const posted = around.heard()[0]
        compare(posted.method, "POST")
        compare(posted.target, "/hook")
        verify(posted.body.indexOf("test-event") >= 0, posted.body)
        compare(posted.secret, "hook-secret")
        // Said beside the button: delivered, and then refused by a receiver answering 500.
        const outcome = shownCalled(section, "testOutcome")
        tryCompare(outcome, "text", "Delivered: the receiver answered 200.", 15000)
        shoot(window, "settings-integration-webhooks")
        around.receiverAnswers(500)
        mouseClick(reach(window, test))
        tryCompare(outcome, "text", "Not delivered: the receiver answered 500. Check the address and the header it expects.",
                   30000)
        compare(outcome.color, Ink.bad(Material.theme))
        shoot(window, "settings-integration-webhook-refused")
        around.receiverAnswers(200)
        around.forgetHeard()

        // GET with a template: its controls show, an unknown name turns the line red.
        mouseClick(reach(window, shownCalled(section, "get")))
        tryVerify(() => !settings.webhookPost, 2000)
        const template = shownCalled(section, "webhookTemplate")
        const line = shownCalled(section, "templateLine")
        compare(line.text, "For example: " + window.body.templateExample)
        verify(shownCalled(section, "placeholders").text.indexOf("You can use: ") === 0)
        typeInto(reach(window, template), around.popAddress + "?number=[number]&who=[nobody]")
        tryVerify(() => line.text === "This phone does not know: nobody", 2000, line.text)
        compare(line.color, Ink.bad(Material.theme))
        typeInto(template, around.popAddress + "?number=[number]&who=[name]")
        tryVerify(() => settings.webhookTemplate === around.popAddress + "?number=[number]&who=[name]", 2000)
        compare(line.text, "For example: " + window.body.templateExample)
        around.forgetHeard()
        mouseClick(reach(window, test))
        tryVerify(() => around.heard().length >= 1, 15000, "the receiver hears the GET")
        const got = around.heard()[0]
        compare(got.method, "GET")
        verify(got.target.indexOf("/pop?") === 0 && got.target.indexOf("number=") > 0, got.target)
        compare(got.secret, "hook-secret")
        shoot(window, "settings-integration-get")
        mouseClick(reach(window, shownCalled(section, "post")))
        tryVerify(() => settings.webhookPost, 2000)
        verify(!anyCalled(section, "webhookTemplate").visible, "POST hides the template")

        // Plain http to another machine: said under the address, as the sender refuses it.
        typeInto(reach(window, address), "http://192.168.1.20/calls")
        const fault = shownCalled(section, "webhookFault")
        verify(fault.text.indexOf("Plain http goes only to this computer") === 0, fault.text)
        shoot(window, "settings-integration-plain-http")
        typeInto(address, "https://crm.example.test/calls")
        tryVerify(() => !fault.visible, 2000)
        typeInto(address, around.hookAddress)

        // Remove asks first; cancelling keeps the secret.
        const remove = shownCalled(section, "removeHeaderValue")
        mouseClick(reach(window, remove))
        const dialog = section.removeHeaderValueDialog
        tryVerify(() => dialog.opened, 2000)
        dialog.reject()
        tryVerify(() => !dialog.visible, 2000)
        verify(settings.webhookTokenStored)
        mouseClick(remove)
        tryVerify(() => dialog.opened, 2000)
        mouseClick(dialog.affirmative)
        tryVerify(() => !settings.webhookTokenStored, 5000)
        compare(around.kept("integration:webhook"), "")
        compare(value.placeholderText, "Header value")
        // The question's shade takes presses until it has faded out.
        tryVerify(() => !dialog.visible, 2000)
        mouseClick(reach(window, shownCalled(section, "theWayIn")))
        tryVerify(() => !settings.webhooksEnabled, 2000)
    }

    // Local control on: without a token the API reads for anyone; a typed token is kept in the keyring
    // and then asked for; the port is taken when its edit ends, not at each digit; Remove asks first.
    function test_integration_localControl() {
        around.keep("integration:api", "")
        const window = shown("integration")
        const section = shownCalled(window.contentItem, "integrationSection")
        const port = shownCalled(section, "apiPort")
        const token = shownCalled(section, "apiToken")
        verify(!port.enabled && !token.enabled)
        compare(port.text, String(settings.apiPort))
        const counters = shownCalled(section, "resource-metrics")
        compare(counters.text, "Counters")
        const first = settings.apiPort

        mouseClick(reach(window, shownCalled(section, "apiEnabled")))
        tryVerify(() => settings.apiEnabled, 2000)
        tryVerify(() => around.curl(first, "/metrics", "") === 200, 15000, "the counters are open to read")
        // Until the keyring has said there is no token the lines answer 503, come back later; a busy
        // machine's keyring may say so after the counters are open.
        tryVerify(() => around.curl(first, "/accounts", "") === 401, 15000,
                  "no token is configured, and the lines need one")
        for (const route of ["/calls", "/contacts", "/history", "/settings"])
            compare(around.curl(first, route, ""), 401, route + " needs a token too")
        // The page says what the interface was just seen to answer.
        compare(shownCalled(section, "apiNote").text,
                "A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.")

        // A token short enough to guess is refused, and the page says so.
        typeInto(reach(window, token), "desk-token")
        compare(token.text, "")
        verify(shownCalled(section, "apiTokenRefused").visible)
        compare(shownCalled(section, "apiTokenRefused").text, "A token needs at least 16 characters; this one was not saved.")
        verify(!settings.apiTokenStored)
        typeInto(reach(window, token), "desk-token-of-the-phone")
        compare(token.text, "")
        tryVerify(() => settings.apiTokenStored, 5000)
        verify(!anyCalled(section, "apiTokenRefused").visible)
        compare(around.kept("integration:api"), "desk-token-of-the-phone")
        compare(token.placeholderText, "Saved — type to replace it")
        compare(around.curl(first, "/accounts", ""), 401)
        compare(around.curl(first, "/accounts", "wrong-token"), 401)
        compare(around.curl(first, "/accounts", "desk-token-of-the-phone"), 200)
        // A blank edit keeps the token.
        typeInto(token, "  ")
        wait(300)
        compare(around.curl(first, "/accounts", "desk-token-of-the-phone"), 200)
        shoot(window, "settings-integration-api")

        // The counters' switch, from the diagnostics interface, turns their route off.
        mouseClick(reach(window, counters))
        tryVerify(() => !settings.apiServes("metrics"), 2000)
        tryVerify(() => around.curl(first, "/metrics", "desk-token-of-the-phone") === 404, 5000)
        mouseClick(counters)
        tryVerify(() => around.curl(first, "/metrics", "desk-token-of-the-phone") === 200, 5000)

        // Digit by digit nothing is applied; the edit's end applies the port once.
        const next = around.freePort()
        reach(window, port)
        port.forceActiveFocus()
        port.selectAll()
        keyClick(Qt.Key_Delete)
        for (const digit of String(next)) {
            keyClick(digit)
            compare(settings.apiPort, first, "nothing applied while typing")
        }
        keyClick(Qt.Key_Return)
        compare(settings.apiPort, next)
        tryVerify(() => around.curl(next, "/metrics", "desk-token-of-the-phone") === 200, 15000, "the API moved")
        typeInto(port, "80")
        compare(settings.apiPort, next, "a port below 1024 is not taken")
        port.focus = false
        tryCompare(port, "text", String(next))

        apiPageAsked.target = window.body
        mouseClick(reach(window, shownCalled(section, "openApiPage")))
        compare(apiPageAsked.count, 1)
        compare(apiPageAsked.signalArguments[0][0], settings.apiAddress)

        const remove = shownCalled(section, "removeApiToken")
        mouseClick(reach(window, remove))
        const dialog = section.removeApiTokenDialog
        tryVerify(() => dialog.opened, 2000)
        compare(ItemsCalled.under(dialog.contentItem, "removalWords").text,
                "The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.")
        mouseClick(dialog.affirmative)
        tryVerify(() => !settings.apiTokenStored, 5000)
        compare(around.kept("integration:api"), "")
        compare(around.curl(next, "/accounts", "desk-token-of-the-phone"), 401, "the token is gone")
        compare(around.curl(next, "/calls", ""), 401, "and nothing is open without it")
        compare(around.curl(next, "/metrics", ""), 200)
        tryVerify(() => !dialog.visible, 2000)
        mouseClick(reach(window, shownCalled(section, "apiEnabled")))
        tryVerify(() => !settings.apiEnabled, 2000)
    }

    // Names a person typed into the template come back as typed, and nothing is fetched.
    function test_integration_outsideWords_data() {
        return [{ tag: "picture", words: picture }, { tag: "bold", words: bold }]
    }

    function test_integration_outsideWords(data) {
        const fetched = peer.requests
        const window = shown("integration")
        const section = shownCalled(window.contentItem, "integrationSection")
        mouseClick(reach(window, shownCalled(section, "theWayIn")))
        tryVerify(() => settings.webhooksEnabled, 2000)
        mouseClick(reach(window, shownCalled(section, "get")))
        const template = shownCalled(section, "webhookTemplate")
        typeInto(reach(window, template), around.popAddress + "?who=[" + data.words + "]")
        const line = shownCalled(section, "templateLine")
        tryVerify(() => line.text === "This phone does not know: " + data.words, 2000, line.text)
        compare(line.textFormat, Text.PlainText)
        shoot(window, "settings-integration-outside-words-" + data.tag)
        wait(200)
        compare(peer.requests, fetched, "nothing was fetched")
        typeInto(template, "")
        mouseClick(reach(window, shownCalled(section, "post")))
        mouseClick(reach(window, shownCalled(section, "theWayIn")))
        tryVerify(() => !settings.webhooksEnabled, 2000)
    }
}
