// The windows of a running program as a screen reader reads them: the accessibility bus's tree of
// every window the program shows, with each node's role, name and place on the screen. The bus is
// the one the session bus's accessibility service (at-spi2-core) hands out; a Qt program finds it
// there when QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set.
#pragma once

#include <sys/types.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::shell::testing {

// One node of a window's tree; the window itself is the root.
struct Accessible {
    QString name;
    QString role;
    QString service;
    QString path;
    std::vector<Accessible> children;

    // This node and every node under it, depth first.
    void visit(const std::function<void(const Accessible&)>& each) const {
        each(*this);
        for (const Accessible& child : children) {
            child.visit(each);
        }
    }
    QStringList names() const {
        QStringList all;
        visit([&all](const Accessible& node) {
            if (!node.name.isEmpty()) {
                all.append(node.name);
            }
        });
        return all;
    }
    // The first node, depth first, that answers the test.
    std::optional<Accessible> find(const std::function<bool(const Accessible&)>& wanted) const {
        if (wanted(*this)) {
            return *this;
        }
        for (const Accessible& child : children) {
            if (std::optional<Accessible> found = child.find(wanted)) {
                return found;
            }
        }
        return std::nullopt;
    }
};

// The nodes a program tells the bus have come on the screen, in the order it told them.
class ShownNodes : public QObject {
    Q_OBJECT

public:
    std::vector<std::pair<QString, QString>> told;

public Q_SLOTS:
    void stateChanged(const QDBusMessage& message) {
        const QVariantList arguments = message.arguments();
        if (arguments.size() >= 2 && arguments[0].toString() == QStringLiteral("showing") &&
            arguments[1].toInt() == 1) {
            told.emplace_back(message.service(), message.path());
        }
    }
};

class AccessibilityBus {
public:
    // Asks the session bus for the accessibility bus, which starts its service when none runs yet.
    AccessibilityBus() {
        QDBusMessage ask =
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, 10000);
        if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
            address_ = answer.arguments().front().toString();
        }
        if (!address_.isEmpty()) {
            bus_ = QDBusConnection::connectToBus(address_, QStringLiteral("accessibility"));
        }
    }
    ~AccessibilityBus() { QDBusConnection::disconnectFromBus(QStringLiteral("accessibility")); }

    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool connected() const { return bus_.isConnected(); }

    // Every window of the program with that process id, each read whole; none while it has not yet
    // told the bus of them.
    std::vector<Accessible> windowsOf(pid_t pid) const {
        std::vector<Accessible> windows;
        const QString service = serviceOf(pid);
        if (service.isEmpty()) {
            return windows;
        }
        for (const auto& [child, path] :
             childrenOf(service, QStringLiteral("/org/a11y/atspi/accessible/root"))) {
            windows.push_back(read(child, path));
        }
        return windows;
    }

    // The window of the program whose name is the title.
    std::optional<Accessible> windowOf(pid_t pid, const QString& title) const {
        for (const Accessible& window : windowsOf(pid)) {
            if (window.name == title) {
                return window;
            }
        }
        return std::nullopt;
    }

    // Where the node stands on the screen.
    QRect boxOf(const Accessible& node) const {
        QDBusMessage ask = QDBusMessage::createMethodCall(node.service, node.path,
                                                          QStringLiteral("org.a11y.atspi.Component"),
                                                          QStringLiteral("GetExtents"));
        ask << 0u;
        const QDBusMessage answer = bus_.call(ask, QDBus::Block, 5000);
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
            return {};
        }
        const QDBusArgument box = answer.arguments().front().value<QDBusArgument>();
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        box.beginStructure();
        box >> x >> y >> width >> height;
        box.endStructure();
        return {x, y, width, height};
    }

    // From now on the programs tell the bus of each node that comes on the screen, as they do for a
    // screen reader that asks: a popup menu stands in no window's tree, and is found so.
    bool followShown() {
        if (!bus_.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                          QStringLiteral("StateChanged"), &shown_, SLOT(stateChanged(QDBusMessage)))) {
            return false;
        }
        const QDBusMessage answer =
            call(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                 QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"),
                 {QStringLiteral("Object:StateChanged:showing"), QStringList(), QString()});
        return answer.type() == QDBusMessage::ReplyMessage;
    }

    // The nodes of the program that came on the screen since `followShown` and stand there still, each
    // read whole, the last one first.
    std::vector<Accessible> shownSince(pid_t pid) const {
        std::vector<Accessible> nodes;
        const QString service = serviceOf(pid);
        for (auto told = shown_.told.rbegin(); told != shown_.told.rend(); ++told) {
            if (told->first == service &&
                showingIn(call(service, told->second, kAccessible, QStringLiteral("GetState")))) {
                nodes.push_back(read(service, told->second));
            }
        }
        return nodes;
    }

    // Whether the node is on the screen.
    bool showing(const Accessible& node) const {
        return showingIn(call(node.service, node.path, kAccessible, QStringLiteral("GetState")));
    }

private:
    static constexpr int kDeepest = 80;
    static inline const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

    QString serviceOf(pid_t pid) const {
        const QDBusReply<QStringList> names = bus_.interface()->registeredServiceNames();
        for (const QString& name : names.value()) {
            if (name.startsWith(QLatin1Char(':')) &&
                bus_.interface()->servicePid(name).value() == static_cast<uint>(pid)) {
                return name;
            }
        }
        return {};
    }

    QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments = {}) const {
        QDBusMessage ask = QDBusMessage::createMethodCall(service, path, interface, method);
        ask.setArguments(arguments);
        return bus_.call(ask, QDBus::Block, 5000);
    }

    std::vector<std::pair<QString, QString>> childrenOf(const QString& service, const QString& path) const {
        return childrenIn(call(service, path, kAccessible, QStringLiteral("GetChildren")));
    }

    // A window's tree, read a level at a time: every question about a level is sent before the first
    // answer is awaited, since each one waits for the program's event loop. Nodes that are not on the
    // screen (a page behind another, a closed menu) are left out with all under them.
    Accessible read(const QString& service, const QString& path) const {
        Accessible root;
        root.service = service;
        root.path = path;
        std::vector<Accessible*> level{&root};
        for (int depth = 0; !level.empty() && depth <= kDeepest; ++depth) {
            std::vector<std::array<QDBusPendingCall, 3>> asked;
            asked.reserve(level.size());
            for (Accessible* node : level) {
                asked.push_back({ask(service, node->path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                     QStringLiteral("Get"),
                                     {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")}),
                                 ask(service, node->path, kAccessible, QStringLiteral("GetRoleName")),
                                 ask(service, node->path, kAccessible, QStringLiteral("GetChildren"))});
            }
            std::vector<std::pair<Accessible*, QString>> found;
            for (std::size_t at = 0; at < level.size(); ++at) {
                Accessible& node = *level[at];
                const QDBusMessage name = answerOf(asked[at][0]);
                if (!name.arguments().isEmpty()) {
                    node.name = name.arguments().front().value<QDBusVariant>().variant().toString();
                }
                const QDBusMessage role = answerOf(asked[at][1]);
                if (!role.arguments().isEmpty()) {
                    node.role = role.arguments().front().toString();
                }
                if (depth < kDeepest) {
                    for (const auto& [child, childPath] : childrenIn(answerOf(asked[at][2]))) {
                        // A child on another connection is another program's (the desktop's registry).
                        if (child == service && childPath != node.path) {
                            found.emplace_back(&node, childPath);
                        }
                    }
                }
            }
            std::vector<QDBusPendingCall> states;
            states.reserve(found.size());
            for (const auto& [parent, childPath] : found) {
                states.push_back(ask(service, childPath, kAccessible, QStringLiteral("GetState")));
            }
            // Each parent's children are made before any is pointed at: the vectors do not move after.
            for (std::size_t at = 0; at < found.size(); ++at) {
                if (showingIn(answerOf(states[at]))) {
                    Accessible child;
                    child.service = service;
                    child.path = found[at].second;
                    found[at].first->children.push_back(std::move(child));
                }
            }
            std::vector<Accessible*> next;
            for (Accessible* node : level) {
                for (Accessible& child : node->children) {
                    next.push_back(&child);
                }
            }
            level = std::move(next);
        }
        return root;
    }

    QDBusPendingCall ask(const QString& service, const QString& path, const QString& interface,
                         const QString& method, const QVariantList& arguments = {}) const {
        QDBusMessage question = QDBusMessage::createMethodCall(service, path, interface, method);
        question.setArguments(arguments);
        return bus_.asyncCall(question, 5000);
    }

    static QDBusMessage answerOf(QDBusPendingCall& call) {
        call.waitForFinished();
        const QDBusMessage answer = call.reply();
        return answer.type() == QDBusMessage::ReplyMessage ? answer : QDBusMessage();
    }

    static std::vector<std::pair<QString, QString>> childrenIn(const QDBusMessage& answer) {
        std::vector<std::pair<QString, QString>> children;
        if (answer.arguments().isEmpty()) {
            return children;
        }
        const QDBusArgument list = answer.arguments().front().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString child;
            QDBusObjectPath at;
            list.beginStructure();
            list >> child >> at;
            list.endStructure();
            children.emplace_back(child, at.path());
        }
        list.endArray();
        return children;
    }

    // AT-SPI's "showing" state, whose bit is 25.
    static bool showingIn(const QDBusMessage& answer) {
        if (answer.arguments().isEmpty()) {
            return false;
        }
        const QDBusArgument words = answer.arguments().front().value<QDBusArgument>();
        std::vector<uint> bits;
        words.beginArray();
        while (!words.atEnd()) {
            uint word = 0;
            words >> word;
            bits.push_back(word);
        }
        words.endArray();
        return !bits.empty() && (bits.front() & (1u << 25)) != 0;
    }

    QString address_;
    QDBusConnection bus_{QStringLiteral("none")};
    ShownNodes shown_;
};

}  // namespace tovalin::shell::testing
