#include "tovalin/core/speech/speech_records.h"

#include <array>

#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"

namespace tovalin::core {
namespace {

constexpr std::array<std::string_view, 4> kVoiceTexts{"near", "far", "mixed", "stem"};
constexpr std::array<std::string_view, 9> kAsrStatusTexts{"ok",        "unauthorised", "unsupported",
                                                          "too-large", "unavailable",  "timeout",
                                                          "malformed", "cancelled",    "failed"};
constexpr std::array<std::string_view, 5> kTranscriptStatusTexts{"queued", "running", "done", "failed",
                                                                 "cancelled"};
constexpr std::string_view kStemPrefix = "stem:";

struct SpeakerWords {
    std::string_view language;
    std::string_view near;
    std::string_view far;
    std::string_view stem;
};

// Searched front to back; the first row serves every code the table lacks.
constexpr std::array<SpeakerWords, 36> kSpeakerWords{{
    {"en", "Operator", "Caller", "Participant"},
    {"ru", "Оператор", "Собеседник", "Участник"},
    {"de", "Agent", "Gesprächspartner", "Teilnehmer"},
    {"fr", "Opérateur", "Interlocuteur", "Participant"},
    {"es", "Operador", "Interlocutor", "Participante"},
    {"it", "Operatore", "Interlocutore", "Partecipante"},
    {"pt", "Operador", "Interlocutor", "Participante"},
    {"nl", "Medewerker", "Gesprekspartner", "Deelnemer"},
    {"sv", "Operatör", "Motpart", "Deltagare"},
    {"da", "Medarbejder", "Modpart", "Deltager"},
    {"nb", "Operatør", "Motpart", "Deltaker"},
    {"fi", "Operaattori", "Keskustelukumppani", "Osallistuja"},
    {"pl", "Operator", "Rozmówca", "Uczestnik"},
    {"cs", "Operátor", "Protistrana", "Účastník"},
    {"sk", "Operátor", "Protistrana", "Účastník"},
    {"hu", "Ügyintéző", "Beszélgetőpartner", "Résztvevő"},
    {"ro", "Operator", "Interlocutor", "Participant"},
    {"bg", "Оператор", "Събеседник", "Участник"},
    {"hr", "Operater", "Sugovornik", "Sudionik"},
    {"sl", "Operater", "Sogovornik", "Udeleženec"},
    {"et", "Operaator", "Vestluskaaslane", "Osaleja"},
    {"lv", "Operators", "Sarunu partneris", "Dalībnieks"},
    {"lt", "Operatorius", "Pašnekovas", "Dalyvis"},
    {"el", "Χειριστής", "Συνομιλητής", "Συμμετέχων"},
    {"tr", "Operatör", "Görüşülen kişi", "Katılımcı"},
    {"uk", "Оператор", "Співрозмовник", "Учасник"},
    {"id", "Operator", "Lawan bicara", "Peserta"},
    {"vi", "Nhân viên", "Người đối thoại", "Người tham gia"},
    {"sr", "Оператер", "Саговорник", "Учесник"},
    {"sr_Latn", "Operater", "Sagovornik", "Učesnik"},
    {"zh", "接线员", "对话者", "参与者"},
    {"ja", "オペレーター", "相手", "参加者"},
    {"ko", "상담원", "상대방", "참가자"},
    {"ar", "الموظف", "المتحدث الآخر", "المشارك"},
    {"he", "נציג", "הצד השני", "משתתף"},
    {"hi", "ऑपरेटर", "वार्ताकार", "प्रतिभागी"},
}};

}  // namespace

std::string_view toString(Voice voice) {
    return enum_texts::textOr(voice, kVoiceTexts, 2);
}

std::string voiceText(Voice voice, std::string_view stemName) {
    switch (voice) {
        case Voice::near:
            return "near";
        case Voice::far:
            return "far";
        case Voice::stem:
            return std::string{kStemPrefix} + std::string{stemName};
        case Voice::mixed:
            break;
    }
    return "mixed";
}

std::optional<std::pair<Voice, std::string>> parseVoice(std::string_view text) {
    if (text == "near") {
        return std::pair{Voice::near, std::string{}};
    }
    if (text == "far") {
        return std::pair{Voice::far, std::string{}};
    }
    if (text == "mixed") {
        return std::pair{Voice::mixed, std::string{}};
    }
    if (text.size() > kStemPrefix.size() && text.starts_with(kStemPrefix)) {
        return std::pair{Voice::stem, std::string{text.substr(kStemPrefix.size())}};
    }
    return std::nullopt;
}

std::string_view speakerWord(Voice voice, std::string_view language) {
    const SpeakerWords* row = &kSpeakerWords[0];
    for (const SpeakerWords& candidate : kSpeakerWords) {
        if (candidate.language == language) {
            row = &candidate;
            break;
        }
    }
    switch (voice) {
        case Voice::near:
            return row->near;
        case Voice::stem:
            return row->stem;
        case Voice::far:
        case Voice::mixed:
            break;
    }
    return row->far;
}

std::string_view toString(AsrStatus status) {
    return enum_texts::textOr(status, kAsrStatusTexts, 8);
}

bool worthRetrying(AsrStatus status) {
    return status == AsrStatus::unavailable || status == AsrStatus::timeout;
}

std::string_view toString(TranscriptStatus status) {
    return enum_texts::textOr(status, kTranscriptStatusTexts, 0);
}

std::optional<TranscriptStatus> parseTranscriptStatus(std::string_view text) {
    return enum_texts::valueOf<TranscriptStatus>(text, kTranscriptStatusTexts);
}

}  // namespace tovalin::core
