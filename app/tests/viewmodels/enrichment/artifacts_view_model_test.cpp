// The answers panel fed as the wiring feeds it, with hooks that record what leaves: tabs in the order
// and with the labels that tell answers apart, the prompts on offer, opening by hand, by the kind
// read last and by a run's answer arriving, the open answer as text and as a file name, and a list
// read for a conversation that is no longer open left out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <QCoreApplication>
#include <QHostAddress>
#include <QLocale>
#include <QSignalSpy>
#include <QTcpServer>

#include "tovalin/core/processing/exchange_log.h"
#include "viewmodels/artifacts_view_model.h"

namespace tovalin::ui {
namespace {

using core::Artifact;
using core::ArtifactKind;
using core::ArtifactStatus;
using core::WallTime;

// 3 May 2024, 14:07:42 UTC, and a minute later.
const WallTime kEarlier{std::chrono::seconds(1714745262)};
const WallTime kLater = kEarlier + std::chrono::minutes(1);

Artifact artifact(const char* id, ArtifactKind kind, WallTime requested = kLater) {
    Artifact made;
    made.id = id;
    made.recordingId = "rec-a";
    made.templateId = std::string("tpl-") + std::string(core::toString(kind));
    made.templateCode = std::string(core::toString(kind));
    made.kind = kind;
    made.status = ArtifactStatus::done;
    made.requestedAt = requested;
    made.content = std::string("content of ") + id;
    return made;
}

core::PromptTemplate prompt(const char* id, const char* name, bool enabled, const char* body = "{{transcript}}") {
    core::PromptTemplate made;
    made.id = id;
    made.code = id;
    made.name = name;
    made.kind = ArtifactKind::summary;
    made.enabled = enabled;
    made.body = body;
    return made;
}

QStringList labelsOf(const QVariantList& tabs) {
    QStringList labels;
    for (const QVariant& tab : tabs) {
        labels.append(tab.toMap().value(QStringLiteral("label")).toString());
    }
    return labels;
}

QStringList idsOf(const QVariantList& tabs) {
    QStringList ids;
    for (const QVariant& tab : tabs) {
        ids.append(tab.toMap().value(QStringLiteral("id")).toString());
    }
    return ids;
}

struct Asked {
    std::vector<std::pair<QString, QString>> runs;
    QStringList forgotten;
    std::vector<std::pair<QString, QString>> saves;
    int reloads = 0;
};

class ArtifactsPanel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("LANG", "en_GB.UTF-8", 1);
        setenv("TZ", "UTC", 1);
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void SetUp() override {
        panel.setActions([this](const QString& id, const QString& question) { asked.runs.emplace_back(id, question); },
                         [this](const QString& id) { asked.forgotten.append(id); },
                         [this](const QString& path, const QString& text) { asked.saves.emplace_back(path, text); },
                         [this] { ++asked.reloads; });
        panel.setRecording(QStringLiteral("rec-a"));
    }

    void feed(std::vector<Artifact> artifacts, const char* recording = "rec-a") {
        panel.setArtifacts(QString::fromLatin1(recording), std::move(artifacts));
    }

    Asked asked;
    ArtifactsViewModel panel;
};

TEST_F(ArtifactsPanel, InstallingTheHooksAsksForThePromptsOnce) {
    EXPECT_EQ(asked.reloads, 1);
}

TEST_F(ArtifactsPanel, TabsGoByTheTimeAskedThenByTheRankOfTheirKindAndSayWhichAreWorkingOrFailed) {
    Artifact score = artifact("score", ArtifactKind::score);
    score.status = ArtifactStatus::running;
    Artifact summary = artifact("summary", ArtifactKind::summary);
    summary.status = ArtifactStatus::failed;
    Artifact tags = artifact("tags", ArtifactKind::tags, kEarlier);
    Artifact realtime = artifact("realtime", ArtifactKind::realtime);
    Artifact custom = artifact("custom", ArtifactKind::custom);
    custom.status = ArtifactStatus::queued;
    QSignalSpy rows(&panel, &ArtifactsViewModel::rowsChanged);
    feed({score, realtime, summary, custom, tags});
    EXPECT_EQ(rows.count(), 1);
    const QVariantList tabs = panel.tabs();
    EXPECT_EQ(idsOf(tabs), (QStringList{"tags", "summary", "score", "custom", "realtime"}));
    EXPECT_EQ(panel.tabsNow(), tabs);
    const QVariantMap first = tabs[1].toMap();
    EXPECT_EQ(first.value("kind").toString(), "summary");
    EXPECT_EQ(first.value("label").toString(), "Summary");
    EXPECT_FALSE(first.value("working").toBool());
    EXPECT_TRUE(first.value("failed").toBool());
    EXPECT_TRUE(tabs[2].toMap().value("working").toBool());
    EXPECT_TRUE(tabs[3].toMap().value("working").toBool());
    EXPECT_FALSE(tabs[0].toMap().value("working").toBool());
}

TEST_F(ArtifactsPanel, AnswersOfOneTemplateAreToldApartByLanguageThenProviderThenModelThenTime) {
    struct Case {
        const char* what;
        std::pair<const char*, const char*> languages;
        std::pair<const char*, const char*> providers;
        std::pair<const char*, const char*> models;
        std::pair<WallTime, WallTime> times;
        QStringList labels;
    };
    const Case cases[] = {
        {"languages", {"en", "de"}, {"p", "p"}, {"m", "m"}, {kEarlier, kEarlier}, {"Summary · en", "Summary · de"}},
        {"providers named or by their type",
         {"en", "en"},
         {"p1", "p2"},
         {"m", "m"},
         {kEarlier, kEarlier},
         {"Summary · Office model", "Summary · openai"}},
        {"models", {"en", "en"}, {"p", "p"}, {"small", "large"}, {kEarlier, kEarlier},
         {"Summary · small", "Summary · large"}},
        {"times", {"en", "en"}, {"p", "p"}, {"m", "m"}, {kEarlier, kLater},
         {"Summary · 03/05/2024 14:07", "Summary · 03/05/2024 14:08"}},
    };
    panel.setProviderNames({{QStringLiteral("p1"), QStringLiteral("Office model")}});
    for (const Case& c : cases) {
        Artifact one = artifact("one", ArtifactKind::summary, c.times.first);
        Artifact two = artifact("two", ArtifactKind::summary, c.times.second);
        one.language = c.languages.first;
        two.language = c.languages.second;
        one.providerId = c.providers.first;
        two.providerId = c.providers.second;
        one.providerType = two.providerType = "openai";
        one.model = c.models.first;
        two.model = c.models.second;
        feed({one, two});
        EXPECT_EQ(labelsOf(panel.tabs()), c.labels) << c.what;
        EXPECT_EQ(panel.labelOf(two), c.labels[1]) << c.what;
    }
    // An answer not among those kept is named as itself.
    EXPECT_EQ(panel.labelOf(artifact("elsewhere", ArtifactKind::summary)), "Summary");
}

// The tabs of many answers of one template, told apart by model and time, are labelled in processor
// time that grows with their number: a thousand take a fraction of a second where labelling every
// answer again for each tab took most of a minute.
TEST_F(ArtifactsPanel, ManyAnswersAreLabelledInTimeThatGrowsWithTheirNumber) {
    constexpr int kAnswers = 1000;
    std::vector<Artifact> answers;
    for (int i = 0; i < kAnswers; ++i) {
        Artifact answer = artifact(("answer-" + std::to_string(i)).c_str(), ArtifactKind::summary,
                                   kEarlier + std::chrono::minutes(i));
        answer.model = i % 2 == 0 ? "small" : "large";
        answers.push_back(std::move(answer));
    }
    feed(std::move(answers));
    const std::clock_t began = std::clock();
    const QVariantList tabs = panel.tabs();
    const double seconds = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
    ASSERT_EQ(tabs.size(), kAnswers);
    EXPECT_LT(seconds, 3.0);
    EXPECT_EQ(tabs[0].toMap().value("label").toString(), "Summary · small · 03/05/2024 14:07");
    EXPECT_EQ(tabs[1].toMap().value("label").toString(), "Summary · large · 03/05/2024 14:08");
}

TEST_F(ArtifactsPanel, AnAnswerIsNamedByItsQuestionThenACustomTemplatesNameThenItsKind) {
    Artifact qa = artifact("qa", ArtifactKind::qa);
    qa.question = "Who called?";
    Artifact custom = artifact("custom", ArtifactKind::custom);
    custom.templateName = "My prompt";
    Artifact nameless = artifact("nameless", ArtifactKind::custom);
    Artifact summary = artifact("summary", ArtifactKind::summary);
    summary.templateName = "Not used for a summary";
    EXPECT_EQ(ArtifactsViewModel::nameOf(qa), "Who called?");
    EXPECT_EQ(ArtifactsViewModel::nameOf(custom), "My prompt");
    EXPECT_EQ(ArtifactsViewModel::nameOf(nameless), "Other");
    EXPECT_EQ(ArtifactsViewModel::nameOf(summary), "Summary");
    EXPECT_EQ(ArtifactsViewModel::labelForKind("super_summary"), "In a nutshell");
    EXPECT_EQ(ArtifactsViewModel::labelForKind("realtime"), "Suggestions");
    EXPECT_EQ(ArtifactsViewModel::labelForKind("Summary"), "Other");
    EXPECT_EQ(ArtifactsViewModel::readingKindOf(qa), "");
    EXPECT_EQ(ArtifactsViewModel::readingKindOf(summary), "summary");
    summary.templateCode.clear();
    EXPECT_EQ(ArtifactsViewModel::readingKindOf(summary), "summary");
    custom.templateCode = "mine";
    EXPECT_EQ(ArtifactsViewModel::readingKindOf(custom), "mine");
}

TEST_F(ArtifactsPanel, TheKindReadLastOpensAgainInTheNextConversationUntilAQuestionIsOpened) {
    Artifact qa = artifact("qa", ArtifactKind::qa);
    qa.question = "Who called?";
    feed({artifact("summary-a", ArtifactKind::summary), qa});
    EXPECT_EQ(panel.openId(), "");
    QSignalSpy opened(&panel, &ArtifactsViewModel::openChanged);
    panel.open(QStringLiteral("summary-a"));
    panel.open(QStringLiteral("summary-a"));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(panel.openKind(), "summary");

    panel.setRecording(QStringLiteral("rec-b"));
    EXPECT_EQ(panel.openId(), "");
    feed({artifact("score-b", ArtifactKind::score), artifact("summary-b", ArtifactKind::summary)}, "rec-b");
    EXPECT_EQ(panel.openId(), "summary-b");

    // An id that names nothing keeps the kind; a question clears it.
    panel.open(QStringLiteral("nothing"));
    EXPECT_EQ(panel.openKind(), "");
    panel.open(QStringLiteral("summary-b"));
    Artifact qaB = qa;
    qaB.id = "qa-b";
    feed({artifact("summary-b", ArtifactKind::summary), qaB}, "rec-b");
    panel.open(QStringLiteral("qa-b"));
    panel.setRecording(QStringLiteral("rec-c"));
    feed({artifact("summary-c", ArtifactKind::summary)}, "rec-c");
    EXPECT_EQ(panel.openId(), "");
}

TEST_F(ArtifactsPanel, ARunsAnswerOpensByItselfOnceAListHoldsItUnlessAnotherWasOpenedMeanwhile) {
    Artifact old = artifact("old", ArtifactKind::summary);
    feed({old});
    panel.run(QStringLiteral("tpl-summary"), QStringLiteral("<b>x</b>"));
    ASSERT_EQ(asked.runs.size(), 1u);
    EXPECT_EQ(asked.runs[0], std::make_pair(QStringLiteral("tpl-summary"), QStringLiteral("<b>x</b>")));
    panel.run(QStringLiteral("tpl-summary"));
    EXPECT_EQ(asked.runs[1].second, "");

    feed({old, artifact("score", ArtifactKind::score)});
    EXPECT_EQ(panel.openId(), "");
    Artifact fresh = artifact("fresh", ArtifactKind::summary);
    fresh.status = ArtifactStatus::queued;
    feed({fresh, old, artifact("score", ArtifactKind::score)});
    EXPECT_EQ(panel.openId(), "fresh");
    EXPECT_TRUE(panel.working());

    // Opening another answer ends the wait.
    panel.run(QStringLiteral("tpl-score"));
    panel.open(QStringLiteral("old"));
    feed({artifact("new-score", ArtifactKind::score), fresh, old});
    EXPECT_EQ(panel.openId(), "old");
}

TEST_F(ArtifactsPanel, ARunForOneConversationOpensNothingInTheNext) {
    feed({artifact("old", ArtifactKind::summary)});
    panel.run(QStringLiteral("tpl-summary"));
    panel.setRecording(QStringLiteral("rec-b"));
    feed({artifact("summary-of-b", ArtifactKind::summary)}, "rec-b");
    EXPECT_EQ(panel.openId(), "");
}

TEST_F(ArtifactsPanel, AListReadForAConversationNoLongerOpenIsLeftOut) {
    panel.setRecording(QStringLiteral("rec-b"));
    QSignalSpy rows(&panel, &ArtifactsViewModel::rowsChanged);
    feed({artifact("late-from-a", ArtifactKind::summary)}, "rec-a");
    EXPECT_EQ(rows.count(), 0);
    EXPECT_TRUE(panel.tabs().isEmpty());
    feed({artifact("of-b", ArtifactKind::summary)}, "rec-b");
    EXPECT_EQ(idsOf(panel.tabs()), QStringList{"of-b"});
    // Closing the conversation empties the panel.
    panel.setRecording(QString());
    EXPECT_TRUE(panel.tabs().isEmpty());
}

TEST_F(ArtifactsPanel, ThePromptsOnOfferAreThoseSwitchedOnAndTheRefusalSaysWhyNoneCanRun) {
    QSignalSpy changed(&panel, &ArtifactsViewModel::choicesChanged);
    panel.setTemplates({prompt("a", "Summary", true), prompt("b", "Off", false),
                        prompt("c", "Ask", true, "Answer {{question}} from {{transcript}}")},
                       true);
    EXPECT_EQ(changed.count(), 1);
    const QVariantList choices = panel.choices();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0].toMap(), (QVariantMap{{"id", "a"}, {"label", "Summary"}, {"kind", "summary"}, {"asks", false}}));
    EXPECT_TRUE(choices[1].toMap().value("asks").toBool());
    EXPECT_EQ(panel.refusal(), "");

    panel.setTemplates({prompt("b", "Off", false)}, true);
    EXPECT_EQ(panel.refusal(), "Every prompt is switched off. Turn one on in Settings, under Processing.");
    panel.setTemplates({prompt("a", "Summary", true)}, false);
    EXPECT_EQ(panel.refusal(), "No language model is set up yet. Add one in Settings, under Processing.");
}

TEST_F(ArtifactsPanel, TheFileNameIsTheStemADashAndTheNameMadeSafeAndShort) {
    Artifact qa = artifact("qa", ArtifactKind::qa);
    qa.question = std::string(30, 'a') + "/" + std::string(49, 'b');
    feed({qa});
    panel.open(QStringLiteral("qa"));
    EXPECT_EQ(panel.exportName(), QStringLiteral("conversation \u2014 ") + QString(30, 'a') + " " + QString(29, 'b') +
                                      QStringLiteral(".txt"));
    panel.setStem(QStringLiteral("2024-05-03 14-07 Ada"));
    Artifact custom = artifact("custom", ArtifactKind::custom);
    custom.templateName = "  a:b  *\"<c>|  ";
    feed({custom});
    panel.open(QStringLiteral("custom"));
    EXPECT_EQ(panel.exportName(), QStringLiteral("2024-05-03 14-07 Ada \u2014 a b c.txt"));
    panel.open(QString());
    EXPECT_EQ(panel.exportName(), QStringLiteral("2024-05-03 14-07 Ada \u2014 answer.txt"));
}

TEST_F(ArtifactsPanel, TheOpenAnswerAsTextIsTheQuestionThenTheRenderedAnswerWithTheNamesOfItsCodes) {
    Artifact flags = artifact("flags", ArtifactKind::redFlags);
    flags.shape = core::AnswerShape::flags;
    flags.question = "Anything wrong?";
    flags.structured = R"({"flags": [{"code": "churn-risk", "severity": "high", "evidence": "I will cancel"}]})";
    Artifact empty = artifact("empty", ArtifactKind::summary);
    empty.content.clear();
    Artifact unreadable = artifact("unreadable", ArtifactKind::actionItems);
    unreadable.shape = core::AnswerShape::list;
    unreadable.structured = "not json at all";
    unreadable.content = "Call back";
    Artifact tags = artifact("tags", ArtifactKind::tags);
    tags.shape = core::AnswerShape::labels;
    tags.structured = R"({"labels": [{"code": "vip"}, {"code": "sales"}]})";
    panel.setVocabulary([](const QString& kind, const QString& code) { return kind + ":" + code.toUpper(); });
    feed({flags, empty, unreadable, tags});

    panel.open(QStringLiteral("flags"));
    EXPECT_EQ(panel.openAsText(), "Anything wrong?\n\nred_flag:CHURN-RISK (high): I will cancel\n");
    EXPECT_EQ(panel.entryAsText(0), "red_flag:CHURN-RISK (high): I will cancel");
    EXPECT_EQ(panel.entryAsText(1), "");
    panel.open(QStringLiteral("empty"));
    EXPECT_EQ(panel.openAsText(), "\n");
    panel.open(QStringLiteral("unreadable"));
    EXPECT_EQ(panel.openAsText(), "Call back\n");
    EXPECT_EQ(panel.entryAsText(0), "");
    panel.open(QStringLiteral("tags"));
    EXPECT_EQ(panel.openAsText(), "tag:VIP, tag:SALES\n");
    panel.open(QString());
    EXPECT_EQ(panel.openAsText(), "");
}

TEST_F(ArtifactsPanel, SeveritiesAndVerdictsAreSaidInTheInterfacesWordsAndOtherWordsStayAsTheyAre) {
    EXPECT_EQ(panel.severityText("high"), "high");
    EXPECT_EQ(panel.severityText("urgent"), "urgent");
    EXPECT_EQ(panel.verdictText("weak"), "weak");
    EXPECT_EQ(panel.verdictText("so-so"), "so-so");
    EXPECT_EQ(ArtifactsViewModel::severityWord(core::Severity::low), "low");
}

TEST_F(ArtifactsPanel, TheOpenAnswerShowsItsCostMakerStateAndKeptExchange) {
    Artifact free = artifact("free", ArtifactKind::summary);
    Artifact paid = artifact("paid", ArtifactKind::score);
    paid.costMicros = 12'345;
    paid.providerId = "p1";
    paid.providerType = "openai";
    paid.model = "gpt-4o-mini";
    paid.shape = core::AnswerShape::score;
    paid.structured = R"({"score": 7})";
    Artifact failed = artifact("failed", ArtifactKind::topics);
    failed.status = ArtifactStatus::failed;
    failed.error = "the model did not answer";
    panel.setProviderNames({{QStringLiteral("p1"), QStringLiteral("Office model")}});
    feed({free, paid, failed});
    core::exchange::keep("paid", 1, 1, R"({"ask": 1})", R"({"answer": 2})");

    panel.open(QStringLiteral("free"));
    EXPECT_EQ(panel.provenance(), "");
    EXPECT_EQ(panel.madeBy(), "");
    EXPECT_FALSE(panel.exchangeKept());
    panel.open(QStringLiteral("paid"));
    EXPECT_EQ(panel.provenance(), "0.0123");
    EXPECT_EQ(panel.madeBy(), "Office model · gpt-4o-mini");
    EXPECT_EQ(panel.shape(), "score");
    EXPECT_EQ(panel.structured(), R"({"score": 7})");
    EXPECT_EQ(panel.failure(), "");
    EXPECT_TRUE(panel.exchangeKept());
    EXPECT_TRUE(panel.exchangeAsText().contains("answer")) << panel.exchangeAsText().toStdString();
    EXPECT_EQ(panel.openRow(), (QVariantMap{{"id", "paid"}, {"kind", "score"}, {"label", "Quality"}, {"name", ""}}));
    EXPECT_EQ(panel.openName(), "Quality");
    panel.open(QStringLiteral("failed"));
    // The service's own words, inside what the person is told to check.
    EXPECT_EQ(panel.failure().toStdString(),
              "The language model did not answer: the model did not answer. Check its address, its key and its "
              "model under Settings \u2192 Processing.");
    core::exchange::forgetAll();
}

TEST_F(ArtifactsPanel, NothingOpenShowsNothingAndAsksNothing) {
    feed({artifact("one", ArtifactKind::summary)});
    EXPECT_EQ(panel.openKind(), "");
    EXPECT_EQ(panel.question(), "");
    EXPECT_EQ(panel.content(), "");
    EXPECT_FALSE(panel.working());
    EXPECT_TRUE(panel.openRow().isEmpty());
    EXPECT_EQ(panel.openName(), "");
    EXPECT_EQ(panel.exchangeAsText(), "");
    panel.forget();
    panel.saveTo(QUrl::fromLocalFile(QStringLiteral("/tmp/x.txt")));
    EXPECT_TRUE(asked.forgotten.isEmpty());
    EXPECT_TRUE(asked.saves.empty());
}

TEST_F(ArtifactsPanel, ForgettingAndSavingHandTheOpenAnswerToTheHooksAndOnlyALocalFileIsWritten) {
    feed({artifact("one", ArtifactKind::summary)});
    panel.open(QStringLiteral("one"));
    panel.forget();
    EXPECT_EQ(asked.forgotten, QStringList{"one"});
    panel.saveTo(QUrl(QStringLiteral("http://127.0.0.1:9/x.txt")));
    panel.saveTo(QUrl());
    EXPECT_TRUE(asked.saves.empty());
    panel.saveTo(QUrl::fromLocalFile(QStringLiteral("/tmp/answer.txt")));
    ASSERT_EQ(asked.saves.size(), 1u);
    EXPECT_EQ(asked.saves[0], std::make_pair(QStringLiteral("/tmp/answer.txt"), QStringLiteral("content of one\n")));
    QSignalSpy saved(&panel, &ArtifactsViewModel::saved);
    panel.reportSaved(QStringLiteral("/tmp/answer.txt"), false);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_FALSE(saved.at(0).at(1).toBool());
}

TEST_F(ArtifactsPanel, ASaveThatWritesNothingSaysSoAndForgettingByIdForgetsThatAnswerWhateverIsOpen) {
    feed({artifact("one", ArtifactKind::summary), artifact("two", ArtifactKind::actionItems)});
    QSignalSpy saved(&panel, &ArtifactsViewModel::saved);
    panel.saveTo(QUrl::fromLocalFile(QStringLiteral("/tmp/answer.txt")));
    panel.open(QStringLiteral("one"));
    panel.saveTo(QUrl(QStringLiteral("http://127.0.0.1:9/x.txt")));
    panel.saveTo(QUrl());
    EXPECT_TRUE(asked.saves.empty());
    ASSERT_EQ(saved.count(), 3);
    EXPECT_EQ(saved.at(0).at(0).toString(), QStringLiteral("/tmp/answer.txt"));
    EXPECT_EQ(saved.at(1).at(0).toString(), QString());
    for (const QList<QVariant>& answer : saved) {
        EXPECT_FALSE(answer.at(1).toBool());
    }
    panel.open(QStringLiteral("two"));
    panel.forget(QStringLiteral("one"));
    panel.forget(QString());
    EXPECT_EQ(asked.forgotten, QStringList{"one"});
    // A "#" or "%" in the conversation's name stays in the file's.
    panel.setStem(QStringLiteral("Bob #2 50% call"));
    ASSERT_TRUE(panel.exportName().startsWith(QStringLiteral("Bob #2 50% call")));
    EXPECT_EQ(panel.exportFileIn(QUrl::fromLocalFile(QStringLiteral("/tmp/saved"))).toLocalFile(),
              QStringLiteral("/tmp/saved/") + panel.exportName());
}

TEST_F(ArtifactsPanel, TheSameProviderNamesTwiceSayNothingTheSecondTime) {
    feed({artifact("one", ArtifactKind::summary)});
    QSignalSpy rows(&panel, &ArtifactsViewModel::rowsChanged);
    panel.setProviderNames({{QStringLiteral("p1"), QStringLiteral("Office")}});
    panel.setProviderNames({{QStringLiteral("p1"), QStringLiteral("Office")}});
    EXPECT_EQ(rows.count(), 1);
}

TEST_F(ArtifactsPanel, MarkupInAnAnswerArrivesAsTypedAndNothingIsFetched) {
    QTcpServer watched;
    ASSERT_TRUE(watched.listen(QHostAddress::LocalHost));
    const std::string image = "<img src=http://127.0.0.1:" + std::to_string(watched.serverPort()) + "/x.png>";
    Artifact hostile = artifact("hostile", ArtifactKind::custom);
    hostile.content = image + "<b>x</b>";
    hostile.question = "<b>x</b>";
    hostile.templateName = image;
    hostile.error = image;
    hostile.status = ArtifactStatus::failed;
    feed({hostile});
    panel.open(QStringLiteral("hostile"));
    const QString typed = QString::fromStdString(image) + "<b>x</b>";
    EXPECT_EQ(panel.content(), typed);
    EXPECT_EQ(panel.question(), "<b>x</b>");
    EXPECT_EQ(panel.failure().toStdString(),
              "The language model did not answer: " + image +
                  ". Check its address, its key and its model under Settings \u2192 Processing.");
    EXPECT_EQ(labelsOf(panel.tabs()), QStringList{"<b>x</b>"});
    EXPECT_EQ(panel.openAsText(), "<b>x</b>\n\n" + typed + "\n");
    QCoreApplication::processEvents();
    EXPECT_FALSE(watched.hasPendingConnections());
}

}  // namespace
}  // namespace tovalin::ui
