#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/processing/taxonomy_entry.h"

namespace tovalin::ui {

// The dictionaries: categories, tags and red flags that models choose from, and instructions sent in
// front of a prompt. One list per kind and one open entry card. It keeps what the shell feeds it and
// reaches no store: changes leave through the hooks and come back through `setEntries`. GUI thread.
class TaxonomyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `taxonomy`.")

    Q_PROPERTY(QVariantList categories READ categories NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList tags READ tags NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList redFlags READ redFlags NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList instructions READ instructions NOTIFY rowsChanged)
    Q_PROPERTY(bool showRetired READ showRetired WRITE setShowRetired NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString editingKind READ editingKind NOTIFY editingChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY draftChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY draftChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY draftChanged)
    Q_PROPERTY(QString severity READ severity WRITE setSeverity NOTIFY draftChanged)
    Q_PROPERTY(bool codeLocked READ codeLocked NOTIFY draftChanged)
    Q_PROPERTY(bool builtIn READ builtIn NOTIFY draftChanged)
    Q_PROPERTY(bool retired READ retired WRITE setRetired NOTIFY draftChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY draftChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY draftChanged)
    Q_PROPERTY(bool inAnotherLanguage READ inAnotherLanguage NOTIFY rowsChanged)

public:
    using Entries = std::vector<core::TaxonomyEntry>;

    explicit TaxonomyViewModel(QObject* parent = nullptr);

    // What the shell reads on the store thread: every entry of the four kinds, retired ones too, and
    // the codes that stored conversations use. The open card keeps what was typed.
    void setEntries(Entries entries, QList<QString> categoriesInUse, QList<QString> tagsInUse,
                    QList<QString> redFlagsInUse);
    // Replaced whole; reload is called at once when it is given.
    void setActions(std::function<void(core::TaxonomyEntry)> save, std::function<void(const QString&)> remove,
                    std::function<void()> reload, std::function<void()> restore);
    // Given the shipped entries nobody edited, in the words of the content language, to store whole.
    void setFollow(std::function<void(Entries)> follow);
    // The language of the shipped entries that untouched ones can be put into; empty is ignored.
    void setContentLanguage(QString language);

    // How an entry's words are shown; the words as stored.
    static QString titleFor(const QString& code, const QString& title, bool builtIn);
    static QString descriptionFor(const QString& code, const QString& description, bool builtIn);

    QVariantList categories() const;
    QVariantList tags() const;
    QVariantList redFlags() const;
    QVariantList instructions() const;
    bool showRetired() const { return showRetired_; }
    int count() const { return static_cast<int>(entries_.size()); }
    QString editingId() const { return editingId_; }
    bool editing() const { return editing_; }
    QString editingKind() const { return editingKind_; }
    QString code() const { return draft_.code; }
    QString title() const { return draft_.title; }
    QString description() const { return draft_.description; }
    QString severity() const { return draft_.severity; }
    bool codeLocked() const;
    bool builtIn() const { return draft_.builtIn; }
    bool retired() const { return draft_.retired; }
    bool complete() const { return refusal().isEmpty(); }
    QString refusal() const;
    // Some shipped entry nobody edited is in the words of a language other than the content language.
    bool inAnotherLanguage() const { return !inTheContentLanguage().empty(); }

    Q_INVOKABLE QVariantList rowsNow(const QString& kind) const;
    Q_INVOKABLE QString categoryTitle(const QString& code) const;
    Q_INVOKABLE QString titleOf(const QString& kind, const QString& code) const;
    Q_INVOKABLE QString severityOf(const QString& code) const;
    Q_INVOKABLE void add(const QString& kind);
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE QVariantMap rowFor(const QString& id) const;
    Q_INVOKABLE void retranslated();
    Q_INVOKABLE void restoreEverything();
    // Puts the shipped entries nobody edited into the content language's words.
    Q_INVOKABLE void followLanguage();

    // The open card as the entry it would be saved as.
    core::TaxonomyEntry asRow() const;

public Q_SLOTS:
    void setShowRetired(bool value);
    void setRetired(bool value);
    void setCode(const QString& value);
    void setTitle(const QString& value);
    void setDescription(const QString& value);
    void setSeverity(const QString& value);

Q_SIGNALS:
    void rowsChanged();
    void editingChanged();
    void draftChanged();

private:
    struct Draft {
        core::TaxonomyKind kind = core::TaxonomyKind::category;
        QString code;
        QString title;
        QString description;
        QString severity = QStringLiteral("medium");
        bool builtIn = false;
        bool retired = false;
        QString openedTitle;
        QString openedDescription;
    };

    QVariantList rowsOf(core::TaxonomyKind kind) const;
    Entries inTheContentLanguage() const;
    bool inUse(core::TaxonomyKind kind, const QString& code) const;
    const core::TaxonomyEntry* find(const QString& id) const;
    void openOn(const core::TaxonomyEntry* entry, core::TaxonomyKind kind);
    void setDraftText(QString Draft::*field, const QString& value);

    Entries entries_;
    QStringList categoriesInUse_;
    QStringList tagsInUse_;
    QStringList redFlagsInUse_;
    bool showRetired_ = false;
    QString editingId_;
    bool editing_ = false;
    QString editingKind_;
    Draft draft_;
    std::function<void(core::TaxonomyEntry)> save_;
    std::function<void(const QString&)> remove_;
    std::function<void()> reload_;
    std::function<void()> restore_;
    std::function<void(Entries)> follow_;
    std::string contentLanguage_ = "en";
};

}  // namespace tovalin::ui
