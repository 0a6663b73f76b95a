#include "conversation_labels.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include "tovalin/core/foundation/text.h"

namespace tovalin::ui {

namespace {

constexpr qsizetype longestName = 120;
// NAME_MAX: a name counts in bytes, and one CJK character takes three of them in UTF-8.
constexpr qsizetype longestFileName = 255;

// The marks and the embeddings, overrides and isolates: in a file manager they can show a name's
// extension reversed ("\u202egnp.exe" reads "exe.png").
bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool refusedInFileNames(QChar c) {
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    return refused.contains(c);
}

}  // namespace

QString conversationStem(const QDateTime& time, QString name) {
    const QString when = time.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    // A name comes from a caller or a file; line ends and other control characters have no place in a
    // file name, so they go without a trace.
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control || isBidiControl(c.unicode()); });
    if (name.isEmpty())
        return when;
    for (QChar& c : name) {
        if (refusedInFileNames(c))
            c = QLatin1Char('-');
    }
    // Counted in characters, so that no surrogate pair is cut in half.
    QList<uint> characters = name.toUcs4();
    if (characters.size() > longestName) {
        characters.resize(longestName);
        name = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size())
                   .trimmed() +
               QChar(0x2026);
    }
    return when + QLatin1Char(' ') + name;
}

QString fileNameOf(const QString& stem, const QString& suffix) {
    if ((stem + suffix).toUtf8().size() <= longestFileName)
        return stem + suffix;
    const QString ending = QChar(0x2026) + suffix;
    const QByteArray front = stem.toUtf8();
    const qsizetype room = std::max<qsizetype>(0, longestFileName - ending.toUtf8().size());
    const std::string_view kept = core::cutBetweenCharacters(
        std::string_view(front.constData(), static_cast<std::size_t>(front.size())),
        static_cast<std::size_t>(room));
    return QString::fromUtf8(kept.data(), static_cast<qsizetype>(kept.size())).trimmed() + ending;
}

QString whenMark(std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds> moment) {
    const auto micros = moment.time_since_epoch().count();
    if (micros <= 999)
        return {};
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(micros / 1000);
    const QLocale locale;
    if (local.date() == QDate::currentDate())
        return locale.toString(local.time(), QLocale::ShortFormat);
    return locale.toString(local, QLocale::ShortFormat);
}

QString providerNameOf(const std::string& providerId, const std::string& fallback,
                       const std::vector<std::pair<QString, QString>>& names) {
    const QString id = QString::fromStdString(providerId);
    if (!id.isEmpty()) {
        for (const auto& [key, name] : names) {
            if (key == id && !name.isEmpty())
                return name;
        }
    }
    return QString::fromStdString(fallback);
}

QString withoutTheFullStop(const QString& said) {
    QString trimmed = said.trimmed();
    while (trimmed.endsWith(QLatin1Char('.'))) {
        trimmed.chop(1);
    }
    return trimmed;
}

std::vector<QString> toldApart(std::vector<QString> labels,
                               const std::vector<std::vector<QString>>& details) {
    for (const auto& column : details) {
        if (column.size() != labels.size())
            continue;
        // Groups of equal labels, in order of first appearance; found by the label, so that many
        // different labels cost no more each than a few.
        std::vector<std::vector<size_t>> groups;
        QHash<QString, size_t> groupOf;
        for (size_t i = 0; i < labels.size(); ++i) {
            const auto found = groupOf.constFind(labels[i]);
            if (found == groupOf.constEnd()) {
                groupOf.insert(labels[i], groups.size());
                groups.push_back({i});
            } else {
                groups[*found].push_back(i);
            }
        }
        std::vector<QString> next = labels;
        for (const auto& group : groups) {
            if (group.size() < 2)
                continue;
            const bool alike = std::all_of(group.begin(), group.end(),
                                           [&](size_t i) { return column[i] == column[group.front()]; });
            if (alike)
                continue;
            for (size_t i : group) {
                if (!column[i].isEmpty())
                    next[i] = QCoreApplication::translate("RowMarks", "%1 · %2").arg(labels[i], column[i]);
            }
        }
        labels = std::move(next);
    }
    return labels;
}

}  // namespace tovalin::ui
