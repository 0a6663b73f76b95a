import QtQuick

// Names a type that exists nowhere, so the window meets a readable that does not load.
NoSuchReadable {}
