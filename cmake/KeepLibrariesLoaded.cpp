// Linked into every program of the AddressSanitizer build. The leak check runs as the program ends, after SDL and the
// graphics drivers have closed the libraries they opened, the card's driver among them: what such a library still held
// through its own variables is then found nowhere, and is reported as lost from a place in no library. Here a library,
// once open, stays open to the end, so that what it holds is still seen as held and what is really lost names the
// library it was lost in. A library opened again is the one still open, as it is wherever something else holds it too.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
