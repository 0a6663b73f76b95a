#pragma once

#include <string>

#include <QString>

#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/call_tones.h"

namespace tovalin::ui {

// Each answer is a UTF-8 path of a file to play, empty when there is nothing to play. Shipped
// sounds are copies in the cache folder of the program's ":/sounds/" resources.
std::string toneFile(core::CallTone tone, const core::RingtoneChoice& choice);
bool toneLoops(core::CallTone tone);
std::string ringtoneFile(const core::RingtoneChoice& choice);
std::string testSoundFile();
// The chosen notice when it can be played, else the shipped one.
std::string noticeFile(const std::string& chosen);
std::string shippedNoticeFile();
std::string recordingToneFile();
std::string dtmfFile(char key);
std::string cachedSoundFile(const QString& name);

}  // namespace tovalin::ui
