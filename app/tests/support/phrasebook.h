// A catalogue of a few words, as a shipped one would hold them for another language: rows of
// [context, source, word]. Installed, and the engine told the language and retranslating, it makes
// the interface change language as the program does.
#pragma once

#include <map>
#include <utility>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariantList>

class Phrasebook : public QTranslator {
public:
    void hold(const QVariantList& words) {
        words_.clear();
        for (const QVariant& each : words) {
            const QStringList row = each.toStringList();
            if (row.size() == 3) {
                words_[{row[0], row[1]}] = row[2];
            }
        }
    }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const auto found = words_.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return found == words_.end() ? QString() : found->second;
    }
    bool isEmpty() const override { return words_.empty(); }

    // The engine speaks the language with these words; with none it goes back to its own.
    void speak(QQmlEngine& engine, const QString& language, const QVariantList& words) {
        QCoreApplication::removeTranslator(this);
        hold(words);
        if (!words.isEmpty()) {
            QCoreApplication::installTranslator(this);
        }
        engine.setUiLanguage(language);
        engine.retranslate();
    }

private:
    std::map<std::pair<QString, QString>, QString> words_;
};
