// The catalogues as the program carries them: the shell's and every interface plug-in's set in the
// resources of the libraries that contribute them, one file for each language, each loading; the
// settings window offers the 29 by their names in themselves; and English and every finished language
// answer a title, a plural and a text with a placeholder of every set with the words of their .ts files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "builtin_contributions.h"
#include "languages.h"
#include "tovalin/plugins/blf/blf_interface.h"
#include "tovalin/plugins/capture/capture_interface.h"
#include "tovalin/plugins/diagnostics/diagnostics_interface.h"
#include "tovalin/plugins/directory/directory_interface.h"
#include "tovalin/plugins/integration/integration_interface.h"
#include "tovalin/plugins/mediastorage/mediastorage_interface.h"
#include "tovalin/plugins/processing/processing_interface.h"
#include "tovalin/plugins/realtime/realtime_interface.h"
#include "tovalin/plugins/recording/recording_interface.h"
#include "tovalin/plugins/taxonomy/taxonomy_interface.h"
#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/plugins/transcription/transcription_interface.h"
#include "tovalin/plugins/webui/webui_interface.h"
#include "tovalin/shell/interface_registry.h"

namespace tovalin::ui {
namespace {

using Catalogue = shell::UiRegistry::Catalogue;

// The registry as the program fills it: the shell's contributions, then every interface half's.
struct EveryContribution {
    shell::UiRegistry registry;
    EveryContribution() {
        registerTheShellsContributions(registry);
        for (void (*contribute)(shell::UiRegistry&) :
             {&plugins::tovalin::contributeInterface, &plugins::integration::contributeInterface,
              &plugins::diagnostics::contributeInterface, &plugins::blf::contributeInterface,
              &plugins::capture::contributeInterface, &plugins::directory::contributeInterface,
              &plugins::mediastorage::contributeInterface, &plugins::processing::contributeInterface,
              &plugins::realtime::contributeInterface, &plugins::recording::contributeInterface,
              &plugins::taxonomy::contributeInterface, &plugins::transcription::contributeInterface,
              &plugins::webui::contributeInterface}) {
            contribute(registry);
        }
    }
    // Every title the registry gives, by what it titles.
    std::map<QString, QString> titles() const {
        std::map<QString, QString> all;
        for (const QString& id : registry.settingsSections()) {
            all[QStringLiteral("section ") + id] = registry.titleOf(id);
        }
        for (const QString& id : registry.windows()) {
            all[QStringLiteral("window ") + id] = registry.windowTitle(id);
        }
        for (const QString& id : registry.apiResources()) {
            all[QStringLiteral("resource ") + id] = registry.apiResourceTitle(id);
        }
        for (const QString& id : registry.outboundEvents()) {
            all[QStringLiteral("event ") + id] = registry.outboundEventTitle(id);
        }
        for (const QString& id : registry.itemsIn(QStringLiteral("people.tabs"))) {
            all[QStringLiteral("tab ") + id] = registry.itemTitle(id);
        }
        return all;
    }
};

// The .ts file of a catalogue: its folder in the sources, by the catalogue's prefix.
QString sourceOf(const Catalogue& catalogue, const QString& language) {
    const QString root = QStringLiteral(TOVALIN_TEST_SOURCE_DIR);
    const QString name = catalogue.prefix.chopped(1);
    QString folder = root + QStringLiteral("/plugins/") + name + QStringLiteral("/i18n/");
    if (name == QStringLiteral("tovalin")) {
        folder = root + QStringLiteral("/app/i18n/");
    } else if (name == QStringLiteral("telephone")) {
        folder = root + QStringLiteral("/plugins/tovalin/i18n/");
    }
    return folder + catalogue.prefix + language + QStringLiteral(".ts");
}

struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool finished = false;
    std::vector<QString> forms;  // one for a plain message
};

// The messages of a .ts file, as lupdate and the translators wrote them.
std::vector<Message> messagesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QStringLiteral("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QStringLiteral("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
            while (!(xml.readNext() == QXmlStreamReader::EndElement &&
                     xml.name() == QStringLiteral("message")) &&
                   !xml.atEnd()) {
                if (!xml.isStartElement()) {
                    continue;
                }
                if (xml.name() == QStringLiteral("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QStringLiteral("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QStringLiteral("translation")) {
                    message.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
                    if (!message.numerus) {
                        message.forms.push_back(xml.readElementText());
                    }
                } else if (xml.name() == QStringLiteral("numerusform")) {
                    message.forms.push_back(xml.readElementText());
                }
            }
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The languages listed as finished in the sources, English first: it always is.
QStringList finishedLanguages() {
    QStringList languages{QStringLiteral("en")};
    QFile list(QStringLiteral(TOVALIN_TEST_SOURCE_DIR "/app/i18n/finished-languages.txt"));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
        if (!line.isEmpty()) {
            languages.append(line);
        }
    }
    return languages;
}

QString translated(const Message& message, int count) {
    const QByteArray context = message.context.toUtf8();
    const QByteArray source = message.source.toUtf8();
    const QByteArray comment = message.comment.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData(),
                                       message.comment.isEmpty() ? nullptr : comment.constData(), count);
}

TEST(Catalogues, EverySetCarriesAFileForEveryLanguageAndEachLoads) {
    const EveryContribution contributions;
    const std::vector<Catalogue> catalogues = contributions.registry.catalogues();
    QStringList prefixes;
    for (const Catalogue& catalogue : catalogues) {
        prefixes.append(catalogue.prefix);
    }
    EXPECT_EQ(prefixes, (QStringList{"tovalin_", "telephone_", "integration_", "diagnostics_", "blf_",
                                     "capture_", "directory_", "mediastorage_", "processing_", "realtime_",
                                     "recording_", "taxonomy_", "transcription_", "webui_"}));
    const QStringList languages =
        shippedLanguages() + QStringList{QStringLiteral("eo"), QStringLiteral("en")};
    for (const Catalogue& catalogue : catalogues) {
        for (const QString& language : languages) {
            const QString file = catalogue.prefix + language;
            SCOPED_TRACE((catalogue.directory + QLatin1Char('/') + file).toStdString());
            EXPECT_TRUE(QFile::exists(catalogue.directory + QLatin1Char('/') + file + QStringLiteral(".qm")));
            EXPECT_TRUE(QFile::exists(sourceOf(catalogue, language)));
            QTranslator translator;
            EXPECT_TRUE(translator.load(file, catalogue.directory));
            EXPECT_EQ(translator.language(), language);
        }
    }
    // Esperanto is installed when asked for by name, and never offered.
    QCoreApplication& application = *QCoreApplication::instance();
    EXPECT_EQ(installTranslations(application, contributions.registry, QStringLiteral("eo")), "eo");
    EXPECT_EQ(installTranslations(application, contributions.registry, QStringLiteral("en")), "en");
}

TEST(Catalogues, TheSettingsOfferTheTwentyNineByTheirNamesInThemselves) {
    const EveryContribution contributions;
    QStringList sorted = shippedLanguages();
    sorted.sort(Qt::CaseSensitive);
    const QStringList offered = availableLanguages(contributions.registry);
    EXPECT_EQ(offered, sorted);
    EXPECT_FALSE(offered.contains(QStringLiteral("eo")));
    QStringList names;
    for (const QString& language : offered) {
        const QString name = languageEndonym(language);
        EXPECT_NE(name, language);
        EXPECT_TRUE(name.at(0).isUpper()) << name.toStdString();
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.append(name);
    }
    const std::vector<std::pair<QString, QString>> rows = {
        {"de", "Deutsch"}, {"ru", "Русский"},     {"fi", "Suomi"},        {"el", "Ελληνικά"},
        {"sr", "Српски"},  {"sr_Latn", "Srpski"}, {"nb", "Norsk bokmål"},
    };
    for (const auto& [language, name] : rows) {
        EXPECT_EQ(languageEndonym(language), name) << language.toStdString();
    }
}

// The catalogues of the registry with their files taken from the pseudo-language's folder.
std::vector<Catalogue> pseudoCatalogues(const shell::UiRegistry& registry) {
    std::vector<Catalogue> catalogues = registry.catalogues();
    for (Catalogue& catalogue : catalogues) {
        catalogue.directory = QStringLiteral(TOVALIN_TEST_PSEUDO_DIR "/") + catalogue.prefix.chopped(1);
    }
    return catalogues;
}

// With the language's catalogues installed, every finished message of every set answers its .ts
// translation (a plural its form for one), and every title the registry gives is the translation of
// its English text in one of them. Answers what the catalogues held, to show the sets were not empty.
QStringList answersInItsOwnWords(EveryContribution& contributions, Catalogues catalogues,
                                 const QString& language,
                                 const std::function<QString(const Catalogue&)>& sourceFile) {
    QCoreApplication& application = *QCoreApplication::instance();
    (void)installTranslations(application, catalogues, QStringLiteral("en"));
    const std::map<QString, QString> english = contributions.titles();
    EXPECT_EQ(installTranslations(application, catalogues, language), language);
    std::map<QString, QStringList> words;  // a source can stand in several contexts, told apart
    QStringList kinds;
    for (const Catalogue& catalogue : catalogues) {
        SCOPED_TRACE(catalogue.prefix.toStdString());
        for (const Message& message : messagesOf(sourceFile(catalogue))) {
            if (!message.finished || message.forms.empty()) {
                continue;
            }
            SCOPED_TRACE((message.context + QStringLiteral(": ") + message.source).toStdString());
            QString once = message.forms.front();
            EXPECT_EQ(translated(message, 1), once.replace(QStringLiteral("%n"), QStringLiteral("1")));
            if (!message.numerus) {
                words[message.source].append(message.forms.front());
            }
            const QString kind = message.numerus                                 ? QStringLiteral("%n")
                                 : message.source.contains(QStringLiteral("%1")) ? QStringLiteral("%1")
                                                                                 : QStringLiteral("text");
            if (!kinds.contains(catalogue.prefix + kind)) {
                kinds.append(catalogue.prefix + kind);
            }
        }
    }
    if (language != QStringLiteral("en")) {
        const std::map<QString, QString> titles = contributions.titles();
        for (const auto& [what, source] : english) {
            EXPECT_TRUE(words[source].contains(titles.at(what)))
                << what.toStdString() << ": " << source.toStdString() << " answered "
                << titles.at(what).toStdString();
        }
    }
    (void)installTranslations(application, catalogues, QStringLiteral("en"));
    EXPECT_EQ(contributions.titles(), english);
    kinds.sort();
    return kinds;
}

TEST(Catalogues, EnglishAndEveryFinishedLanguageAnswerEveryTextOfEverySetInTheirOwnWords) {
    EveryContribution contributions;
    const std::vector<Catalogue> catalogues = contributions.registry.catalogues();
    for (const QString& language : finishedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QStringList kinds = answersInItsOwnWords(
            contributions, catalogues, language,
            [&language](const Catalogue& catalogue) { return sourceOf(catalogue, language); });
        // A plural of the shell always, and for a translated language a title, a plural and a text
        // with a placeholder of the sets that have them.
        EXPECT_TRUE(kinds.contains(QStringLiteral("tovalin_%n")));
        if (language != QStringLiteral("en")) {
            for (const QString& kind : {"tovalin_%1", "tovalin_text", "telephone_%n", "telephone_%1",
                                        "capture_text", "webui_text"}) {
                EXPECT_TRUE(kinds.contains(kind)) << kind.toStdString();
            }
        }
    }
}

// The pseudo-language stands for the translations to come: every text of every set, the titles the
// interface halves give among them, reaches its catalogue and is answered from it.
TEST(Catalogues, ThePseudoLanguageAnswersEveryTextOfEverySetAndEveryTitle) {
    EveryContribution contributions;
    const std::vector<Catalogue> catalogues = pseudoCatalogues(contributions.registry);
    const QStringList kinds =
        answersInItsOwnWords(contributions, catalogues, QStringLiteral("eo"), [](const Catalogue& catalogue) {
            return catalogue.directory + QLatin1Char('/') + catalogue.prefix + QStringLiteral("eo.ts");
        });
    for (const QString& kind : {"tovalin_%n", "tovalin_%1", "tovalin_text", "telephone_%n", "telephone_%1",
                                "capture_text", "webui_text"}) {
        EXPECT_TRUE(kinds.contains(kind)) << kind.toStdString();
    }
}

}  // namespace
}  // namespace tovalin::ui
