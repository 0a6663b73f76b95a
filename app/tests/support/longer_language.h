// The pseudo-language the build writes from the Esperanto catalogues (scripts/catalogues pseudo): every
// text of every set with each word a good 40% longer, loaded from its .qm files by real translators,
// for a window to show what the longer languages will make of it before their translations exist.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QTranslator>

#include "tovalin/shell/interface_registry.h"

#include <memory>
#include <vector>

class LongerLanguage {
public:
    // The engine speaks the pseudo-language, or English again, and the registry's titles follow, as the
    // program has them follow; false when a catalogue did not load.
    bool speak(QQmlEngine& engine, tovalin::shell::UiRegistry& registry, bool longer) {
        for (const std::unique_ptr<QTranslator>& translator : translators_) {
            QCoreApplication::removeTranslator(translator.get());
        }
        translators_.clear();
        bool loaded = true;
        if (longer) {
            const QDir folder(QStringLiteral(TOVALIN_TEST_PSEUDO_DIR));
            for (const QString& set : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                auto translator = std::make_unique<QTranslator>();
                loaded = translator->load(set + QStringLiteral("_eo"), folder.filePath(set)) && loaded;
                QCoreApplication::installTranslator(translator.get());
                translators_.push_back(std::move(translator));
            }
            loaded = loaded && !translators_.empty();
        }
        engine.setUiLanguage(longer ? QStringLiteral("eo") : QStringLiteral("en"));
        engine.retranslate();
        registry.retitle();
        return loaded;
    }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};
