// The prompter's scripted conversation for the pictures, told to the real prompter view.
#include <gtest/gtest.h>

#include <QVariantMap>

#include "screenshots.h"
#include "viewmodels/prompter_view_model.h"

namespace tovalin::shell {
namespace {

TEST(DemoPrompter, TellsTheConversationAsASessionWouldAndForgetsItWhole) {
    ui::PrompterViewModel prompter;
    DemoPrompter demo(prompter);
    demo.begins();
    EXPECT_TRUE(prompter.running());
    demo.said(false, QStringLiteral("<b>x</b> Where is my parcel?"), 1'000);
    demo.said(true, QStringLiteral("Let me look."), 4'000);
    demo.answered(QStringLiteral("Offer the tracking number."), 2, 4'500);

    const QVariantList said = prompter.finishedRows();
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said.at(0).toMap().value("text").toString(), QStringLiteral("<b>x</b> Where is my parcel?"));
    EXPECT_FALSE(said.at(0).toMap().value("near").toBool());
    EXPECT_TRUE(said.at(1).toMap().value("near").toBool());
    EXPECT_EQ(said.at(1).toMap().value("at").toString(), QStringLiteral("0:04"));
    const QVariantList answers = prompter.answerRows();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).toMap().value("text").toString(), QStringLiteral("Offer the tracking number."));
    EXPECT_EQ(answers.at(0).toMap().value("covers").toInt(), 2);

    demo.forget();
    EXPECT_FALSE(prompter.running());
    EXPECT_FALSE(prompter.anything());
    // The turns are counted afresh: a line said again is a new line, not a revision of the old one.
    demo.begins();
    demo.said(false, QStringLiteral("Hello again."), 500);
    demo.said(false, QStringLiteral("Still there?"), 900);
    EXPECT_EQ(prompter.finishedRows().size(), 2);
}

}  // namespace
}  // namespace tovalin::shell
