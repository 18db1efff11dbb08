# SPDX-License-Identifier: MIT
"""Drives the program by keys under Orca and checks what Orca spoke.

Run by tools/orca-check.sh inside its own X display and D-Bus session. Every
wait has a time limit; a step that is not heard in time fails the check with
the speech heard so far."""

import os
import re
import signal
import subprocess
import sys
import time

PROGRAM, WORK = sys.argv[1], sys.argv[2]
LOG = os.path.join(WORK, "orca.log")
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'")
STEP_SECONDS = 15

# Orca opens its debug file block-buffered; opened line-buffered here, every
# line is in the file as soon as Orca writes it. Orca also refuses to start
# while any process of the same user is named orca, on whatever display or
# bus: the reader of the developer's own desktop. This one has a display, bus
# and home of its own, so it looks for no other Orca, and so never stops one.
WRAPPER = """
import builtins, runpy, sys
_open = builtins.open
def _lined(file, mode="r", *args, **kwargs):
    if file == sys.argv[2] and "w" in mode:
        return _open(file, mode, 1)
    return _open(file, mode, *args, **kwargs)
builtins.open = _lined
sys.argv[0] = "/usr/bin/orca"
main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher").get("main")
# What run_path returns is a copy; main() looks in its own module's names.
if main is None or "otherOrcas" not in main.__globals__:
    sys.exit("This Orca's launcher has no main() and otherOrcas(): the check cannot start "
             "an Orca of its own beside another of this user")
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
"""

processes = []


def start(args, log_name, **kwargs):
    log = open(os.path.join(WORK, log_name), "w")
    process = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
    processes.append(process)
    return process


def stop_all():
    for process in reversed(processes):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
    deadline = time.monotonic() + 5
    for process in reversed(processes):
        try:
            process.wait(timeout=max(0.1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(timeout=5)


class Speech:
    """The spoken texts, read from Orca's log as it grows."""

    def __init__(self):
        self.heard = []
        self.seen = 0  # texts already matched by earlier steps
        self.before = 0  # where the last step began

    def read(self):
        try:
            with open(LOG, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return
        self.heard = [m.group(1) for m in map(SPEECH.search, lines) if m]

    def expect(self, step, *wanted):
        """Each wanted text, in order, within the texts spoken since the last
        step; a wanted text is a substring of one spoken text, the same one
        as the wanted text before it or a later one."""
        deadline = time.monotonic() + STEP_SECONDS
        while True:
            self.read()
            at = self.seen
            missing = None
            for text in wanted:
                while at < len(self.heard) and text not in self.heard[at]:
                    at += 1
                if at == len(self.heard):
                    missing = text
                    break
            if missing is None:
                self.before, self.seen = self.seen, at + 1
                print(f"ok: {step}")
                return
            if time.monotonic() > deadline:
                recent = "\n    ".join(repr(t) for t in self.heard[self.seen:][-40:])
                raise AssertionError(f"{step}: not heard {missing!r}; heard since the last step:\n    {recent}")
            time.sleep(0.1)

    def never_said(self, step, pattern):
        """No text spoken since the step before the last one matched pattern."""
        found = [t for t in self.heard[self.before:self.seen] if re.search(pattern, t)]
        if found:
            raise AssertionError(f"{step}: heard {found[0]!r}")
        print(f"ok: {step}")

    def skip_to_end(self):
        self.read()
        self.seen = len(self.heard)


def keys(*sequence):
    for key in sequence:
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "80", key[5:]], check=True, timeout=30)
        elif key.startswith("chord:"):
            # Both keys down within a few milliseconds, as a practised hand types them.
            subprocess.run(["xdotool", "key", "--delay", "0", key[6:]], check=True, timeout=10)
        elif key.startswith("alt+"):
            # Held a moment, as a hand would: the menu bar needs Alt down first.
            subprocess.run(["xdotool", "keydown", "alt"], check=True, timeout=10)
            time.sleep(0.2)
            subprocess.run(["xdotool", "key", key[4:]], check=True, timeout=10)
            time.sleep(0.2)
            subprocess.run(["xdotool", "keyup", "alt"], check=True, timeout=10)
        else:
            subprocess.run(["xdotool", "key", key], check=True, timeout=10)
        time.sleep(0.4)


def wait_for_window(name):
    deadline = time.monotonic() + STEP_SECONDS
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--name", name], capture_output=True, timeout=10)
        if found.returncode == 0 and found.stdout.strip():
            return
        time.sleep(0.2)
    raise AssertionError(f"no window named {name!r} appeared")


# A speech server whose one voice says nothing, to ALSA's null device: no
# sound card is needed, and Orca talks to it as to any other.
SPEECHD_CONF = """AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
"""
SILENT_CONF = """GenericExecuteSynth "true"
AddVoice "en" "MALE1" "default"
"""


def start_speech_dispatcher():
    conf = os.path.join(WORK, "speechd-conf")
    os.makedirs(os.path.join(conf, "modules"))
    os.makedirs(os.path.join(WORK, "speechd-log"))
    with open(os.path.join(conf, "speechd.conf"), "w") as out:
        out.write(SPEECHD_CONF)
    with open(os.path.join(conf, "modules", "silent.conf"), "w") as out:
        out.write(SILENT_CONF)
    server = start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf,
                    "--log-dir", os.path.join(WORK, "speechd-log")], "speechd.log")
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    deadline = time.monotonic() + STEP_SECONDS
    while not os.path.exists(socket) and server.poll() is None and time.monotonic() < deadline:
        time.sleep(0.1)
    if not os.path.exists(socket):
        # What Orca would say is in its log all the same.
        print("note: speech-dispatcher did not start; see speechd.log")


def check(speech):
    speech.expect("the chart at start", "Element chart", "List with 112 items", "Arrow keys")

    keys("type:26")
    speech.expect("typing 26 names iron with its place", "26 Fe IRON", "metal, period 4, group 8")
    keys("Right")
    speech.expect("Right reaches cobalt", "27 Co COBALT", "metal, period 4, group 9")
    keys("Up")
    speech.expect("Up crosses the gap to the nearest cell of period 3", "13 Al", "metal, period 3, group 13")
    keys("Left")
    speech.expect("Left crosses the gap in the row", "12 Mg", "metal, period 3, group 2")
    keys("type:112")
    speech.expect("typing 112 reaches element 112", "112 ", "metal, period 7, group 12")
    keys("Left", "type:Fe")
    speech.expect("typing Fe reaches iron", "26 Fe IRON", "metal, period 4, group 8")
    time.sleep(3)
    keys("type:79")
    speech.expect("a second number after a pause is a number of its own", "79 Au GOLD")
    time.sleep(1)
    keys("type:113")
    speech.expect("typing a number no element has is told", "no element 113")
    time.sleep(1)
    keys("type:Fe")
    speech.expect("back to iron", "26 Fe IRON")

    keys("Return")
    speech.expect("the normal dialog names the element and a row", "Information about the element", "26 Fe IRON",
                  "Atomic number", "26")
    speech.never_said("the list is named once, not its box and itself", r"^List of properties:? panel")
    keys(*(["Down"] * 6))
    speech.expect("walking down the captions hears the value with its unit", "Density", "7.87 g/cm")
    speech.never_said("the value once, without the stored blanks", r"^7\.87 *\.?$")
    keys("ctrl+c")
    speech.expect("Ctrl+C with nothing selected copies the current row, and says so", "Copied 1 property")
    speech.never_said("the notification says its message alone", r"Information about the element")
    keys(*(["Up"] * 6))
    speech.expect("back on the first row", "Atomic number")
    keys("Tab")
    speech.expect("Tab: the configuration in one line", "Electron configuration", "1s2 2s2 2p6 3s2 3p6 4s2 3d6")
    speech.never_said("the configuration's two rows are not read", r"2 +2 +6")
    keys("KP_Subtract", "KP_Up")
    speech.expect("flat review reads the configuration's line", "1s2 2s2 2p6 3s2 3p6 4s2 3d6")
    keys("KP_Subtract")
    speech.expect("flat review left", "Leaving flat review")
    keys("Tab")
    speech.expect("Tab: the valence level with its caption", "Valence energy level: 4")
    keys("Tab", "Tab", "Tab")
    speech.expect("Tab: the diagram's summary and the s box's filling", "4s: 2 of 2; 4p: 0 of 6", "4s box",
                  "2 electrons, paired")
    keys("Tab")
    speech.expect("Tab: an empty p box", "4p box 1", "empty")
    keys("Tab", "Tab", "Tab")
    speech.expect("Tab: the dot diagram", "Fe with 2 dots")
    keys("Tab")
    speech.expect("Tab: OK", "OK push button")
    keys("Tab")
    speech.expect("Tab from OK comes back to the grid", "Atomic number")
    keys("shift+Tab")
    speech.expect("Shift+Tab leaves the grid", "OK push button")
    keys("Return")
    speech.expect("back on the chart", "26 Fe IRON")

    keys("alt+o", "o")
    speech.expect("the options' chooser is named", "Dialog kind")
    keys("Tab", "Tab")
    speech.expect("Tab reaches Move Up", "Move Up")
    keys("space")
    speech.expect("Move Up says where the property went", "Atomic number, 16 of 16")
    speech.never_said("the focus stays on Move Up alone, the list is not said", r"Order of properties|List with")
    keys("space")
    speech.expect("and again", "Atomic number, 15 of 16")
    speech.never_said("the focus still on Move Up alone", r"Order of properties|List with|Options dialog$")
    keys("shift+Tab")
    speech.expect("entering the list names its row", "Order of properties", "Atomic number")
    keys("Tab")
    speech.expect("back on Move Up", "Move Up push button")
    keys("Tab", "space")
    speech.expect("Move Down too", "Atomic number, 16 of 16")
    keys("Tab", "space")
    speech.expect("Default too", "Atomic number, 1 of 16")
    keys("Tab", "Tab")
    speech.expect("Tab reaches OK", "OK push button")
    keys("Return")  # stores the simplified dialog, the chooser's default
    speech.expect("back on the chart", "26 Fe IRON")

    keys("Return")
    speech.expect("the simplified dialog names the element", "Information about the element 26 Fe IRON dialog",
                  "Atomic number", "26")
    keys("ctrl+c")
    speech.expect("copying the dialog says so", "Copied 16 properties")
    keys("Tab", "Tab")
    speech.expect("fields are read whole", "Name", "IRON")
    speech.never_said("Tab selects nothing in a read-only field", r"selected")
    keys("Tab", "Tab")
    speech.expect("label, value and unit, once", "Boiling point", "2750", "°C")
    speech.never_said("no selection, no stored blanks, no second value", r"selected|2750 +\.?$|2750 °C")
    keys(*(["Tab"] * 11))
    speech.expect("Tab reaches the Discoverer memo", "Discoverer")
    keys("Tab")
    speech.expect("Tab leaves the memo", "OK push button")
    keys("Return")
    speech.expect("back on the chart", "26 Fe IRON")

    keys("alt+o", "a")
    speech.expect("the number search reads the name whole", "Element's name", "HYDROGEN")
    keys("Tab", "Tab")
    speech.expect("Tab reaches the number", "Atomic number", "1")
    keys("Up")
    speech.expect("Up steps to 2 and tells the element", "2 He HELIUM")
    speech.never_said("a step's notification says the element alone", r"Search by atomic number dialog")
    keys("shift+Tab")
    speech.expect("the symbol follows the number", "He")
    keys("shift+Tab")
    speech.expect("the name follows the number, whole", "HELIUM")
    keys("Tab", "Tab", "Tab", "Tab")
    speech.expect("Tab reaches Cancel", "Cancel push button")
    keys("Return")
    speech.expect("back on the chart", "26 Fe IRON")

    # The number search held down: the key repeats for three seconds; the
    # element it settles on is heard within a moment of the last key, and
    # Enter right after opens it at once.
    keys("alt+o", "a")
    speech.expect("the number search again", "Element's name", "HYDROGEN")
    keys("Tab", "Tab")
    speech.expect("on the number", "Atomic number")
    speech.skip_to_end()
    subprocess.run(["xdotool", "keydown", "Up"], check=True, timeout=10)
    time.sleep(3)
    subprocess.run(["xdotool", "keyup", "Up"], check=True, timeout=10)
    # Quiet for a second: the steps and their element have been spoken.
    deadline = time.monotonic() + STEP_SECONDS
    count = -1
    while count != len(speech.heard) and time.monotonic() < deadline:
        count = len(speech.heard)
        time.sleep(1)
        speech.read()
    released = told = None
    settled = re.compile(r"SPEECH OUTPUT: 'notification (\d+) \S+ ([A-Z]+)\b")
    lines = log_lines()
    for i, line in enumerate(lines):
        if "PROCESS ATSPI_KEY_RELEASED_EVENT: 'Up'" in line:
            released = next((t for t in map(seconds, lines[i + 1:]) if t is not None), None)
        elif released is not None and settled.search(line):
            told = (seconds(line), settled.search(line))
    if told is None or told[0] < released:
        raise AssertionError("holding Up: the element settled on was not heard after the last key")
    delay, element = told[0] - released, told[1]
    if delay > 5:
        raise AssertionError(f"holding Up: the settled element came {delay:.1f} s after the last key")
    print(f"ok: holding Up for 3 s settles on {element[1]} {element[2]}, heard {delay:.2f} s after the last key")
    speech.skip_to_end()
    told = element
    keys("Return")
    speech.expect("Enter right after opens the settled element", f"Information about the element {told[1]} ")
    keys("Return")
    speech.expect("back on the chart", "Element chart")

    keys("alt+o", "n", "type:iron", "Tab", "shift+Tab")
    speech.expect("the typed name is read whole", "IRON")
    keys("Tab", "Tab", "Return")  # Cancel
    speech.expect("back on the chart", "26 Fe IRON")

    keys("alt+h", "a")
    speech.expect("About reads the figures with their captions", "Physical Memory Available to Linux:", " KB",
                  "Memory in Use:", "%")
    # Flat review, from OK up line by line: each figure once.
    keys("KP_Subtract", *(["KP_Home"] * 5))
    time.sleep(1)
    speech.read()
    reviewed = speech.heard[speech.seen:]
    for figure in (r"\d[\d,]* KB", r"\d+ %"):
        found = [t for t in reviewed if re.search(figure, t)]
        if len(found) != 1:
            raise AssertionError(f"flat review of the About box: {figure!r} heard in {found!r} of {reviewed!r}")
    print("ok: flat review of the About box hears each figure once")
    keys("KP_Subtract")
    speech.expect("flat review left", "Leaving flat review")
    keys("Return")
    speech.expect("back on the chart", "26 Fe IRON")

    keys("alt+o")
    speech.expect("Alt+O opens the Options menu", "Search by Atomic Number")
    keys("Escape")
    speech.expect("Escape closes it and gives the keys back to the chart", "26 Fe IRON")
    keys("Right")
    speech.expect("the chart answers Right", "27 Co COBALT")
    keys("Left")
    speech.expect("and Left", "26 Fe IRON")

    # Alt and a menu's letter typed together right after a dialog, time after
    # time, with the pauses of a user who listens: the menu opens every time.
    for round in range(1, 11):
        keys("Return")
        speech.expect(f"round {round}: the dialog opens", "Information about the element 26 Fe IRON")
        time.sleep(1.2)
        keys("Return")
        speech.expect(f"round {round}: back on the chart", "26 Fe IRON")
        time.sleep(1.5)
        keys("chord:alt+h")
        time.sleep(0.5)
        keys("a")
        speech.expect(f"round {round}: Alt+H and A open the About box", "Physical Memory Available to Linux:")
        keys("Escape")
        speech.expect(f"round {round}: Escape closes it", "26 Fe IRON")


def check_french_about(speech):
    """The About box of a French instance: its figures are grouped by narrow
    no-break spaces, which Orca counts as words; each is heard once."""
    program = start([PROGRAM], "program-fr.log",
                    env=dict(os.environ, LANGUAGE="fr", LC_ALL="fr_FR.UTF-8", LANG="fr_FR.UTF-8"))
    speech.expect("a French instance starts", "Orvantis Tableau des éléments", "Tableau des éléments")
    time.sleep(2)
    speech.skip_to_end()
    keys("alt+a", "p")
    speech.expect("the French About box reads its figure with its caption", "Mémoire physique pour Linux", "Ko")
    opened = " ".join(speech.heard[speech.before:speech.seen])
    figure = re.search(r"(\d[\d\u202f\u00a0 ]*)\s?Ko", opened)
    if not figure or opened.count(figure[1].strip()) != 1:
        raise AssertionError(f"the French About box: the figure not heard once in {opened!r}")
    print("ok: the French About box says its figure once")
    keys("Return")
    time.sleep(1)
    os.killpg(program.pid, signal.SIGTERM)
    program.wait(timeout=10)


# Orca's log: a line's time, a key it took, an event it received from an
# application.
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
KEY_PRESSED = re.compile(r"PROCESS ATSPI_KEY_PRESSED_EVENT: '(\w+)'")
RECEIVED = re.compile(r"^\S+ - EVENT MANAGER: \S+ for .* in \[application \| (.*?)\]")


def log_lines():
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return log.read().splitlines()


def seconds(line):
    stamp = STAMP.match(line)
    return int(stamp[1]) * 3600 + int(stamp[2]) * 60 + float(stamp[3]) if stamp else None


def measure_opening(window, application, dialog_words):
    """Enter on window opens a dialog, OK (Enter) closes it. The time, by
    Orca's clock, from Enter to the dialog's first spoken word, and the number
    of events Orca received from application for the opening, up to the
    closing Enter."""
    subprocess.run(["xdotool", "search", "--name", f"^{window}$", "windowactivate", "--sync"], check=True,
                   timeout=10, capture_output=True)
    time.sleep(1)
    start = len(log_lines())
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
    deadline = time.monotonic() + STEP_SECONDS
    while not any(dialog_words in line and "SPEECH OUTPUT" in line for line in log_lines()[start:]):
        if time.monotonic() > deadline:
            raise AssertionError(f"speed: the dialog of {application} was not heard")
        time.sleep(0.05)
    # Whatever else the opening sends arrives in the meantime.
    time.sleep(1.5)
    lines = log_lines()[start:]
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
    pressed = spoken = None
    last_stamp = None
    events = 0
    for i, line in enumerate(lines):
        last_stamp = seconds(line) or last_stamp
        key = KEY_PRESSED.search(line)
        if key and key[1] == "Return" and pressed is None:
            # The time stands on the next line.
            pressed = next(t for t in map(seconds, lines[i + 1:]) if t is not None)
            continue
        if pressed is None:
            continue
        received = RECEIVED.match(line)
        if received and received[1] == application:
            events += 1
        if spoken is None and "SPEECH OUTPUT" in line and "SPEECH OUTPUT: 'return '" not in line:
            spoken = last_stamp
    if pressed is None or spoken is None:
        raise AssertionError(f"speed: no key or no speech found for {application}")
    time.sleep(1)
    return spoken - pressed, events


def measure_speed(program_dir, rounds=10):
    """The normal dialog against a bare Qt dialog with the same controls,
    opened in turn under the same Orca: the time to the first spoken word and
    the events per opening, medians. Reported, never asserted: the figures
    move with the machine's load."""
    bare = os.path.join(program_dir, "bench", "orvantis-bench-bare")
    if not os.access(bare, os.X_OK):
        print(f"note: no bare program at {bare}; the speed comparison is left out")
        return
    settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "Velmora", "OrvantisTable.conf")
    os.makedirs(os.path.dirname(settings), exist_ok=True)
    with open(settings, "w") as out:
        out.write("[ElementInfo]\nDialog=2\n")
    start([bare, "reader", "", os.path.join(WORK, "bare-settings")], "bare.log")
    wait_for_window("Bare window")
    ours, theirs = [], []
    for _ in range(rounds):
        ours.append(measure_opening("Orvantis Table of elements", "orvantis-table", "Information about the element"))
        theirs.append(measure_opening("Bare window", "orvantis-bench-bare", "Information about the element"))

    def median(values):
        values = sorted(values)
        middle = len(values) // 2
        return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2

    ours_ms, bare_ms = median([t for t, _ in ours]) * 1000, median([t for t, _ in theirs]) * 1000
    ours_events, bare_events = median([e for _, e in ours]), median([e for _, e in theirs])
    print(f"speed: the normal dialog under Orca, {rounds} openings each, medians")
    print(f"speed:   first spoken word after Enter: ours {ours_ms:.0f} ms, bare Qt {bare_ms:.0f} ms, "
          f"ratio {ours_ms / bare_ms:.2f} (target 1.2)")
    print(f"speed:   events Orca received per opening: ours {ours_events:g}, bare Qt {bare_events:g} "
          f"(target: no more)")


def main():
    os.makedirs(os.environ["XDG_CONFIG_HOME"], exist_ok=True)
    env = dict(os.environ)
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")
    start(["openbox", "--sm-disable"], "openbox.log")
    start_speech_dispatcher()
    time.sleep(1)
    wrapper = os.path.join(WORK, "orca-lined.py")
    with open(wrapper, "w") as out:
        out.write(WRAPPER)
    start(["/usr/bin/python3", wrapper, "--debug-file", LOG, "-d", "braille"], "orca.out")
    speech = Speech()
    speech.expect("Orca started", "Screen reader on")
    start([PROGRAM], "program.log", env=dict(env, LANGUAGE="", LC_ALL="C.UTF-8", LANG="C.UTF-8"))
    wait_for_window("Orvantis Table of elements")
    speed = os.environ.get("ORCA_CHECK_SPEED", "1")
    if speed == "only":
        speech.expect("the chart at start", "Element chart")
        keys("type:26")
        speech.expect("typing 26 names iron", "26 Fe IRON")
    else:
        check(speech)
        check_french_about(speech)
        print("Everything was heard.")
    if speed != "0":
        measure_speed(os.path.dirname(PROGRAM))


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        stop_all()
