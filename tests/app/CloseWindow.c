// Closes a window as a desktop's close button does, by asking it to delete itself, as soon as a window of that name is
// shown, and waits for no answer. real-window builds and runs this: xdotool can only destroy a window, which no
// program is asked about. Usage: close-window NAME; fails when no such window shows within a minute.
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { LongestWaitSeconds = 60, PollMicroseconds = 1000 };

static int IsShownWithName(Display* display, Window window, const char* name) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return 0;
    char* title = NULL;
    if (!XFetchName(display, window, &title) || !title) return 0;
    const int matches = strcmp(title, name) == 0;
    XFree(title);
    return matches;
}

static Window FindShown(Display* display, Window parent, const char* name) {
    if (IsShownWithName(display, parent, name)) return parent;
    Window root, grandparent, *children = NULL, found = 0;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &grandparent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) found = FindShown(display, children[i], name);
    if (children) XFree(children);
    return found;
}

// A window may go between the query of the tree and the question asked of it.
static int IgnoreGoneWindows(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char** argv) {
    Display* display = argc == 2 ? XOpenDisplay(NULL) : NULL;
    if (!display) {
        fprintf(stderr, "Usage: close-window NAME, on a display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreGoneWindows);
    const time_t deadline = time(NULL) + LongestWaitSeconds;
    Window window;
    while (!(window = FindShown(display, DefaultRootWindow(display), argv[1]))) {
        if (time(NULL) > deadline) return 1;
        usleep(PollMicroseconds);
    }
    XEvent close = {.xclient = {.type = ClientMessage,
                                .window = window,
                                .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                                .format = 32}};
    close.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XCloseDisplay(display);
    return 0;
}
