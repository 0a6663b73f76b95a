#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/contact_book.h"
#include "viewmodels/counted_rows.h"

namespace tovalin::ui {

class RecordingsViewModel;

// The conversations on show.
class RecordingRows : public CountedRows {
    Q_OBJECT

public:
    explicit RecordingRows(const RecordingsViewModel& owner, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    std::size_t held() const override;

private:
    const RecordingsViewModel& owner_;
};

// The conversation library on the GUI thread: the pages of recordings the shell read for the
// narrowing chosen here, the one conversation open in the player and the reading panel, and the
// actions on recordings. It holds no store: what it wants leaves through the hooks, and the shell
// hands the answers back through the setters.
class RecordingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `recordings`.")

    Q_PROPERTY(QAbstractItemModel* rows READ rowsModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filterChanged)
    Q_PROPERTY(Filter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString category READ category NOTIFY filterChanged)
    Q_PROPERTY(QString tag READ tag NOTIFY filterChanged)
    Q_PROPERTY(QString redFlag READ redFlag NOTIFY filterChanged)
    Q_PROPERTY(QStringList categories READ categories NOTIFY facetsChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY facetsChanged)
    Q_PROPERTY(QStringList redFlags READ redFlags NOTIFY facetsChanged)
    Q_PROPERTY(bool more READ more NOTIFY rowsChanged)
    Q_PROPERTY(bool fetching READ fetching NOTIFY rowsChanged)
    Q_PROPERTY(Period period READ period NOTIFY filterChanged)
    Q_PROPERTY(qint64 fromMs READ fromMs NOTIFY filterChanged)
    Q_PROPERTY(qint64 toMs READ toMs NOTIFY filterChanged)
    Q_PROPERTY(bool filtered READ filtered NOTIFY filterChanged)
    Q_PROPERTY(QString callFilter READ callFilter NOTIFY filterChanged)
    Q_PROPERTY(int pageSize READ pageSize CONSTANT)
    Q_PROPERTY(bool pageFull READ pageFull NOTIFY rowsChanged)

    Q_PROPERTY(QString openId READ openId NOTIFY openChanged)
    Q_PROPERTY(QString openSeance READ openSeance NOTIFY openChanged)
    Q_PROPERTY(bool playerShown READ playerShown NOTIFY panelsChanged)
    Q_PROPERTY(bool readingShown READ readingShown NOTIFY panelsChanged)
    Q_PROPERTY(QString openLabel READ openLabel NOTIFY openChanged)
    Q_PROPERTY(QString openTitle READ openTitle NOTIFY openChanged)
    Q_PROPERTY(QString openDetail READ openDetail NOTIFY openChanged)
    Q_PROPERTY(qint64 openStartedAtMs READ openStartedAtMs NOTIFY openChanged)
    Q_PROPERTY(QString exportName READ exportName NOTIFY openChanged)
    Q_PROPERTY(qint64 openBytes READ openBytes NOTIFY openChanged)
    Q_PROPERTY(bool openHasAudio READ openHasAudio NOTIFY openChanged)
    Q_PROPERTY(bool openMixed READ openMixed NOTIFY openChanged)
    Q_PROPERTY(bool openUnreadable READ openUnreadable NOTIFY playbackChanged)
    Q_PROPERTY(bool openUnfinished READ openUnfinished NOTIFY openChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playbackChanged)
    Q_PROPERTY(bool starting READ starting NOTIFY playbackChanged)
    Q_PROPERTY(qint64 positionMs READ positionMs NOTIFY playbackChanged)
    Q_PROPERTY(qint64 durationMs READ durationMs NOTIFY playbackChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY playbackChanged)
    Q_PROPERTY(bool nearSide READ nearSide NOTIFY playbackChanged)
    Q_PROPERTY(bool farSide READ farSide NOTIFY playbackChanged)
    // The length of the last recording a full disk cut short, while the library tells of it; -1 for none.
    Q_PROPERTY(qint64 cutShortMs READ cutShortMs NOTIFY cutShortChanged)

public:
    enum class Filter { All, Incoming, Outgoing, Captured, Imported, Pinned, Conference };
    Q_ENUM(Filter)
    enum class Period { Any, Today, Yesterday, Week, Range };
    Q_ENUM(Period)

    static constexpr int kPageSize = 50;

    using Requery = std::function<void()>;
    using Open = std::function<void(const QString&, bool)>;
    using OfId = std::function<void(const QString&)>;
    using Plain = std::function<void()>;
    using Seek = std::function<void(qint64)>;
    using Speed = std::function<void(double)>;
    using Sides = std::function<void(bool, bool)>;
    using Export = std::function<void(const QString&, const QString&)>;
    using Rename = std::function<void(const QString&, const QString&)>;
    using Import = std::function<void(const QList<QUrl>&)>;

    explicit RecordingsViewModel(QObject* parent = nullptr);

    // The shell's face, GUI thread. A page answers the narrowing whose number it carries; an answer
    // to a narrowing that changed since is dropped (no number: taken as it comes).
    void setRecordings(std::vector<core::Recording> rows, bool available, std::optional<quint64> asked = {});
    void appendRecordings(std::vector<core::Recording> rows, bool available, std::optional<quint64> asked = {});
    void updateRecording(core::Recording row);
    void setFacets(QStringList categories, QStringList tags, QStringList redFlags);
    void setContacts(std::vector<core::Contact> contacts);
    // The lines, by which a far end of another domain is told from one of the line's own.
    void applyAccounts(std::vector<core::AccountConfig> accounts);
    core::RecordingQuery query() const;
    // Grows with every change of the narrowing; the shell hands it back with the page it read.
    quint64 queryNumber() const { return queryNumber_; }
    QVariantMap rowFor(std::size_t row) const;
    QString whoWasIn(const core::Recording& recording) const;
    const core::Recording* find(const QString& id) const;
    // The open recording's row, or null while none is open or its row has gone.
    const core::Recording* opened() const { return find(openId_); }
    QAbstractItemModel* rowsModel();
    void reshow();
    void setActions(Requery requery, Open open, OfId stop, Plain pause, Plain resume, Seek seek, Speed speed,
                    Sides sides, OfId remove, OfId pin, Export exportTo, Rename rename);
    void setImporter(Import import);

    void openRow(const QString& id, bool play);
    void openAgainIfItHasFinished();
    void setPlayback(bool playing, qint64 positionMs, qint64 durationMs, bool ended, bool known);
    void setWaveform(const QString& id, std::vector<double> near, std::vector<double> far);
    void reportUnreadable(const QString& id);
    void sayWhatWasImported(int brought, int refused);
    // How a saved copy of a recording went: the target path and whether every byte arrived.
    void sayWhatWasExported(const QString& path, bool saved);

    std::size_t shownCount() const { return shown_.size(); }

    int count() const { return static_cast<int>(shown_.size()); }
    bool available() const { return available_; }
    QString search() const { return search_; }
    void setSearch(const QString& search);
    Filter filter() const { return filter_; }
    void setFilter(Filter filter);
    QString category() const { return category_; }
    QString tag() const { return tag_; }
    QString redFlag() const { return redFlag_; }
    QStringList categories() const { return categories_; }
    QStringList tags() const { return tags_; }
    QStringList redFlags() const { return redFlags_; }
    bool more() const { return more_; }
    bool fetching() const { return fetching_; }
    Period period() const { return period_; }
    qint64 fromMs() const { return fromMs_; }
    qint64 toMs() const { return toMs_; }
    bool filtered() const;
    QString callFilter() const { return callFilter_; }
    int pageSize() const { return kPageSize; }
    bool pageFull() const { return listed_.size() >= static_cast<std::size_t>(kPageSize); }

    QString openId() const { return openId_; }
    QString openSeance() const;
    bool playerShown() const { return playerShown_; }
    bool readingShown() const { return readingShown_; }
    QString openLabel() const;
    QString openTitle() const;
    QString openDetail() const;
    qint64 openStartedAtMs() const;
    QString exportName() const;
    qint64 openBytes() const;
    bool openHasAudio() const;
    bool openMixed() const;
    bool openUnreadable() const { return unreadable_; }
    bool openUnfinished() const;
    qint64 cutShortMs() const { return cutShortMs_; }
    // A recording stopped early by a full disk, at this length; told until the person puts it away.
    void tellCutShort(qint64 lengthMs);
    Q_INVOKABLE void dismissCutShort();
    bool playing() const { return playing_; }
    bool starting() const { return starting_; }
    qint64 positionMs() const { return positionMs_; }
    qint64 durationMs() const { return durationMs_; }
    double speed() const { return speed_; }
    void setSpeed(double speed);
    bool nearSide() const { return near_; }
    bool farSide() const { return far_; }

    Q_INVOKABLE int indexOf(const QString& id) const;
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE QString listName() const;
    // Starts writing the listed conversations as CSV to a local file; false when the URL names no
    // local file. How the writing went comes with listSaved.
    Q_INVOKABLE bool saveListTo(const QUrl& where);
    Q_INVOKABLE void importFiles(const QList<QUrl>& files);
    Q_INVOKABLE QVariantList nearWaveNow() const;
    Q_INVOKABLE QVariantList farWaveNow() const;
    Q_INVOKABLE QVariantList bothWavesNow() const;

public Q_SLOTS:
    void showCategory(const QString& code);
    void showTag(const QString& code);
    void showRedFlag(const QString& code);
    void refresh();
    void showCallsOf(const QString& callId, bool playFirst = false);
    void showPeriod(tovalin::ui::RecordingsViewModel::Period period);
    void showDates(qint64 fromMs, qint64 toMs);
    void showEverything();

    void open(const QString& id);
    void play(const QString& id);
    void togglePlay();
    void startPlaying();
    void stop();
    void closePlayer();
    void closeReading();
    void showReading();
    void seek(qint64 positionMs);
    void listenTo(bool near, bool far);
    void toggleNear();
    void toggleFar();
    void remove(const QString& id);
    void togglePin(const QString& id);
    void rename(const QString& id, const QString& name);
    void saveAs(const QUrl& target);

Q_SIGNALS:
    void cutShortChanged();
    void moreWanted(int offset);
    void facetsChanged();
    void rowsChanged();
    void availableChanged();
    void filterChanged();
    void openChanged();
    void playbackChanged();
    void sought();
    void panelsChanged();
    void waveChanged();
    void imported(int brought, int refused);
    // What became of a saved copy of a recording and of a saved list.
    void exported(const QString& path, bool saved);
    void listSaved(const QString& path, bool saved);

private:
    // One far end as the library shows it: a contact's name, else its own, and its number with the
    // host when that is not of the recording's line. Control characters are written out.
    struct FarEnd {
        QString name;
        QString number;
        bool foreign = false;

        // The name, with the number after it for a far end of another domain; the number when nameless.
        QString label() const;
    };
    FarEnd farEnd(const core::Recording& recording, const std::string& name, const std::string& number,
                  const std::string& uri) const;
    FarEnd farEndOf(const core::Recording& recording) const;
    void narrowingChanged();
    // Chooses a facet code; an empty one chooses none.
    void choose(QString& chosen, const QString& code);
    void playFirstRow();
    // The listed recording with the open id when it can be played: not deleted, with audio, done.
    const core::Recording* playableOpen() const;
    void hearSides(bool near, bool far);
    void closeEverything();
    void clearPlayback();
    void clearWaves();

    // Shown rows are positions in the listed recordings, so a vector that grew or was replaced never
    // leaves a row pointing at memory it gave back.
    std::vector<core::Recording> listed_;
    std::vector<std::size_t> shown_;
    std::vector<std::string> shownIds_;
    core::ContactBook contacts_;
    std::vector<core::AccountConfig> lines_;
    RecordingRows rows_;
    bool available_ = true;
    bool more_ = false;
    bool fetching_ = false;
    QString search_;
    Filter filter_ = Filter::All;
    QString category_;
    QString tag_;
    QString redFlag_;
    QStringList categories_;
    QStringList tags_;
    QStringList redFlags_;
    Period period_ = Period::Any;
    qint64 fromMs_ = 0;
    qint64 toMs_ = 0;
    QString callFilter_;
    bool playFirstPending_ = false;
    quint64 queryNumber_ = 0;
    // The narrowing the page asked for with moreWanted was made under.
    quint64 pageAskedUnder_ = 0;

    QString openId_;
    bool playerShown_ = false;
    bool readingShown_ = false;
    bool playing_ = false;
    bool starting_ = false;
    bool known_ = false;
    qint64 positionMs_ = 0;
    qint64 durationMs_ = 0;
    double speed_ = 1.0;
    bool near_ = true;
    bool far_ = true;
    bool unreadable_ = false;
    bool openedUnfinished_ = false;
    qint64 cutShortMs_ = -1;
    std::vector<double> nearWave_;
    std::vector<double> farWave_;
    std::vector<double> bothWaves_;

    Requery requery_;
    Open open_;
    OfId stop_;
    Plain pause_;
    Plain resume_;
    Seek seek_;
    Speed speedHook_;
    Sides sides_;
    OfId remove_;
    OfId pin_;
    Export export_;
    Rename rename_;
    Import import_;
};

}  // namespace tovalin::ui
