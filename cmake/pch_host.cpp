// Hosts a precompiled header that the libraries or the QML modules' generated sources reuse; it holds
// no code of its own.
