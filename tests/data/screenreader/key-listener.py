# SPDX-License-Identifier: MIT
"""Listens on the accessibility bus as a screen reader does: for focus and
text events, and for every key press and release, synchronously, so the
program holds each key until the listener has seen it and then delivers it.
Prints "listening" once registered and runs until it is ended."""

import pyatspi


def on_event(event):
    pass


def on_key(event):
    return False  # seen, not taken: the program gets every key


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "object:text-changed")
pyatspi.Registry.registerKeystrokeListener(
    on_key, mask=list(pyatspi.allModifiers()), kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
    synchronous=True, preemptive=True)
print("listening", flush=True)
pyatspi.Registry.start()
