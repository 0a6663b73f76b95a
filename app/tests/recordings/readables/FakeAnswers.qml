import QtQuick

FakeReadable {
    objectName: "fakeAnswers"
    jobsTitle: "Ask a model"
    jobRank: 20
    actRank: 10
    actName: "answerAct"
}
