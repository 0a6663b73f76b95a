<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrado</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Konservita — tajpu por anstataŭigi ĝin</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Simpla http iras nur al ĉi tiu komputilo. Por sendi al alia maŝino, la adreso devas komenciĝi per https; ĝis tiam nenio estas sendata, nek la valoro de la kaplinio.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Ĉi tio estas la propra loka regado de la telefono. Nenio estas sendata al ĝi.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Ĉi tio ne estas adreso, al kiu ĉi tiu telefono povas sendi.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Retkroĉiloj</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informi alian sistemon pri vokoj</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Peto estas sendata por ĉiu evento, kiun vi markas sube.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adreso, ekzemple %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventoj</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adreso</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Ŝablono de demando</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ĉi tiu telefono ne konas: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Ekzemple: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Vi povas uzi: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Rajtigo</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nomo de kaplinio</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valoro de kaplinio</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Sendi testan eventon</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Sendas unu eventon por voko, kiu neniam okazis.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Loka regado</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Lasi aliajn programojn en ĉi tiu komputilo stiri la telefonon</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Malgranda retinterfaco, kiu respondas nur al ĉi tiu komputilo — nenio en la reto povas atingi ĝin. Sen alirĵetono sube ĝi respondas per siaj nombriloj kaj nenio alia. Kun unu, programo, kiu prezentas ĝin, rajtas legi, regi vokojn kaj ŝanĝi tion, kio estas konservita: io ajn, kio povas ruli programon ĉi tie kaj konas la alirĵetonon, povas preni vian telefonon.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Pordo</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Alirĵetono</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Aliro</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Malfermi la propran paĝon de la API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>La adreso respondas per listo de ĉio, kion ĝi servas, en la angla, kun ligiloj, kiujn vi povas sekvi el retumilo.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Ĉu forigi la valoron de la kaplinio?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>La konservita valoro estas elprenita el kie ajn ĉi tiu telefono konservis ĝin, kaj retkroĉiloj iras sen ĝi. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Ĉu forigi la alirĵetonon?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>La konservita alirĵetono estas elprenita el kie ajn ĉi tiu telefono konservis ĝin. Sen ĝi la interfaco respondas nur per siaj nombriloj: nenio povas legi aŭ regi vokojn per ĝi, ĝis alirĵetono estos denove konservita. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>La ŝlosilaro estas ŝlosita, do la valoro de la kaplinio konservita por la malnova adreso ankoraŭ ne povas esti forviŝita. Eventoj daŭre iras al la malnova adreso, ĝis tio eblos.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sendante…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Liverita: la ricevanto respondis per %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Ne liverita: la ricevanto respondis per %1. Kontrolu la adreson kaj la kaplinion, kiun ĝi atendas.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Ne liverita: nenio respondis ĉe la adreso. Kontrolu ĝin, kaj ke la ricevanto funkcias.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>La testa evento ne estis sendita. Kontrolu la supran adreson.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Fari hazardan alirĵetonon</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Alirĵetono bezonas almenaŭ 16 signojn; ĉi tiu ne estis konservita.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Hazarda alirĵetono estis konservita kaj kopiita al la tondujo.</translation>
    </message>
</context>
</TS>
