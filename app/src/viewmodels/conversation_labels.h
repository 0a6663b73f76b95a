// The words the enrichment view models put on rows and on saved files.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QString>

namespace tovalin::ui {

// The stem of a file name for a conversation: its time as "yyyy-MM-dd HH-mm" in the time's own zone,
// then the name without control characters or bidirectional controls and with the characters file
// systems refuse turned into hyphens, cut to 120 characters.
QString conversationStem(const QDateTime& time, QString name);
// The stem with what follows it (an extension, a title after it) as one file name of at most the
// 255 bytes a file system takes for a name, in UTF-8: a stem too long for it is cut between
// characters and ends in an ellipsis, and what follows it is kept whole.
QString fileNameOf(const QString& stem, const QString& suffix);

// The moment in the default locale's short form, only its time when it is today; empty for an unset
// moment.
QString whenMark(std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds> moment);

// The display name the user gave the provider, else the fallback (the provider's type).
QString providerNameOf(const std::string& providerId, const std::string& fallback,
                       const std::vector<std::pair<QString, QString>>& names);

// A service's own sentence set inside one of ours: without its blanks and its closing full stop.
QString withoutTheFullStop(const QString& said);

// Makes equal labels differ by adding the details of each column in turn; a label that equals no
// other is left as it is.
std::vector<QString> toldApart(std::vector<QString> labels, const std::vector<std::vector<QString>>& details);

}  // namespace tovalin::ui
