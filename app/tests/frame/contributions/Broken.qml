import QtQuick

// A contribution that never builds: it names a type nobody has.
Item {
    required property var page
    NoSuchThing {}
}
