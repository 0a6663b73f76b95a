// The Quick tests of the dictionaries' settings section: the section as the taxonomy's interface
// library contributes it, over the real taxonomy view model, whose saves and removals a book of the
// test's own keeps and hands back as the shell's store does.
#include <memory>
#include <string>
#include <vector>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "desktop/desktop.h"
#include "support/counting_server.h"
#include "support/quick_setup.h"
#include "tovalin/core/settings/starter_content.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/taxonomy_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

// The dictionaries as a store keeps them.
class Shelf : public QObject {
    Q_OBJECT

public:
    explicit Shelf(tovalin::ui::TaxonomyViewModel& taxonomy) : taxonomy_(taxonomy) {
        taxonomy_.setActions(
            [this](tovalin::core::TaxonomyEntry entry) {
                if (entry.id.empty()) {
                    entry.id = "entry-" + std::to_string(++made_);
                }
                std::erase_if(entries_, [&entry](const auto& each) { return each.id == entry.id; });
                entries_.push_back(std::move(entry));
                hand();
            },
            [this](const QString& id) {
                std::erase_if(entries_, [&id](const auto& each) { return each.id == id.toStdString(); });
                hand();
            },
            [this] { hand(); }, [this] { ++restored_; });
        taxonomy_.setFollow([this](std::vector<tovalin::core::TaxonomyEntry> followed) {
            for (tovalin::core::TaxonomyEntry& entry : followed) {
                std::erase_if(entries_, [&entry](const auto& each) { return each.id == entry.id; });
                entries_.push_back(std::move(entry));
            }
            hand();
        });
    }

    // The dictionaries as seeded in that language.
    Q_INVOKABLE void fillShipped(const QString& language) {
        entries_ = tovalin::core::starterTaxonomy(language.toStdString());
        for (auto& entry : entries_) {
            entry.id = "entry-" + std::to_string(++made_);
            entry.builtIn = true;
        }
        hand();
    }
    // The content language, as the shell sets it when the language changes.
    Q_INVOKABLE void speak(const QString& language) { taxonomy_.setContentLanguage(language); }

    // Entries of {kind, code, title, description, severity, retired}.
    Q_INVOKABLE void fill(const QVariantList& list) {
        entries_.clear();
        for (const QVariant& value : list) {
            const QVariantMap fields = value.toMap();
            tovalin::core::TaxonomyEntry entry;
            entry.id = "entry-" + std::to_string(++made_);
            entry.kind = tovalin::core::parseTaxonomyKind(fields.value("kind").toString().toStdString())
                             .value_or(tovalin::core::TaxonomyKind::category);
            entry.code = fields.value("code").toString().toStdString();
            entry.title = fields.value("title").toString().toStdString();
            entry.description = fields.value("description").toString().toStdString();
            const QString severity = fields.value("severity").toString();
            if (severity == QStringLiteral("high")) {
                entry.severity = tovalin::core::Severity::high;
            } else if (severity == QStringLiteral("low")) {
                entry.severity = tovalin::core::Severity::low;
            }
            if (fields.value("retired").toBool()) {
                entry.retiredAt = tovalin::core::WallTime{};
            }
            entry.ordinal = static_cast<std::int32_t>(entries_.size());
            entries_.push_back(std::move(entry));
        }
        hand();
    }

    Q_INVOKABLE QStringList codes() const {
        QStringList codes;
        for (const auto& entry : entries_) {
            codes.append(QString::fromStdString(entry.code));
        }
        return codes;
    }
    Q_INVOKABLE int restored() const { return restored_; }

private:
    void hand() { taxonomy_.setEntries(entries_, {}, {}, {}); }

    tovalin::ui::TaxonomyViewModel& taxonomy_;
    std::vector<tovalin::core::TaxonomyEntry> entries_;
    int made_ = 0;
    int restored_ = 0;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        drawLikeTheProgram();
        taxonomy_ = std::make_unique<tovalin::ui::TaxonomyViewModel>();
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            [](std::function<void()> task) { task(); }, nullptr, nullptr, nullptr,
            tovalin::ui::SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr, nullptr);
        shelf_ = std::make_unique<Shelf>(*taxonomy_);
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peer_ = std::make_unique<CountingServer>();
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("taxonomy"), taxonomy_.get());
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("shelf"), shelf_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
    }

    void cleanupTestCase() {
        shelf_.reset();
        desktop_.reset();
        settings_.reset();
        taxonomy_.reset();
    }

private:
    std::unique_ptr<tovalin::ui::TaxonomyViewModel> taxonomy_;
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<Shelf> shelf_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<CountingServer> peer_;
};

QUICK_TEST_MAIN_WITH_SETUP(dictionaries, Setup)

#include "setup.moc"
