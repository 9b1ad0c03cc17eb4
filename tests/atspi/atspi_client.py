#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader meets it: the real program on an X server of
its own, with its own D-Bus session and accessibility bus, read and driven
through AT-SPI by pyatspi.

    atspi_client.py PROGRAM [en]

In Hungarian (LANGUAGE cleared, so that the caller's cannot change it), or
with "en" in English as an English desktop starts the program: the same
checks on the English names, descriptions and numbers.

Starts Xvfb, a D-Bus session, at-spi-bus-launcher and at-spi2-registryd, then
the program; reads the accessible tree, types a whole coil and capacitor run
through the boxes' EditableText, presses "Megoldás" through its action, reads
the results through Text, runs the mode switch through Label1's action and
presses "Vége". Every process it starts it ends by its process id, and every
wait has a time limit: a bus that does not come up fails the test with a
message, never hangs it.

Debian's own /usr/bin/python3 runs it: another python3 on the PATH may lack
pyatspi.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

WHOLE_TEST_LIMIT = 90  # s, for everything; then the watchdog ends the run
START_LIMIT = 15  # s, for a server, a bus or the program to come up
RESULT_LIMIT = 10  # s, for the window to show what an action did

LOCALE = "hu_HU.UTF-8"
WINDOW_TITLE = "Velunka számítás Ver. 1.1"

# The boxes by their accessible names, with their units in words as the
# descriptions begin; the turn count has none.
TURNS = "Menetszám  (n)"
INDUCTANCE = "A tekercs induktivitása"
BOX_UNITS = {
    TURNS: None,
    "Huzalátmérő (d)": "milliméter",
    "Tekercstest átmérője (D)": "milliméter",
    INDUCTANCE: "mikrohenry",
    "A tekercs hossza": "centiméter",
    "A vezeték hossza": "centiméter",
    "A cf kezdő kapacitása": "pikofarad",
    "A cf vég kapacitása": "pikofarad",
    "A c1 kapacitása": "pikofarad",
    "A c2 kapacitása": "pikofarad",
    "A ct kapacitása": "pikofarad",
    "Kapacitás átfogás  tól  - ig, kezdete": "pikofarad",
    "Kapacitás átfogás  tól  - ig, vége": "pikofarad",
    "A velunka átfogás tól - ig, kezdete": "megahertz",
    "A velunka átfogás tól - ig, vége": "megahertz",
}

# 15 turns of 0.5 mm wire on a 10 mm former, cf from 100 to 400 pF, nothing
# ticked, typed and read under a decimal comma.
INPUTS = {
    TURNS: "15",
    "Huzalátmérő (d)": "0,5",
    "Tekercstest átmérője (D)": "10",
    "A cf kezdő kapacitása": "100",
    "A cf vég kapacitása": "400",
}
RESULTS = {
    INDUCTANCE: "1,87",
    "Kapacitás átfogás  tól  - ig, vége": "100",
    "Kapacitás átfogás  tól  - ig, kezdete": "400",
    "A velunka átfogás tól - ig, vége": "11,64",
    "A velunka átfogás tól - ig, kezdete": "5,82",
}

# The pictures by name, with words their descriptions must hold.
PICTURES = {
    "Tekercsméretek és sávtáblázat": ["L/D 0,2 és 1,4", "80 m: 3,5–3,8 MHz"],
    "A kondenzátorhálózat kapcsolási rajza": ["cf forgókondenzátor", "ct trimmer"],
}

# The captions that act, by their captions at start, with their keys.
CAPTION_KEYS = {"Menetszám  (n)  =": "Alt+N", "Huzalátmérő (d) = ": "Alt+D"}
TURNS_CAPTION = "Menetszám  (n)  ="
BAND_GROUP = "Sávválasztás"
SOLVE = "Megoldás"
END = "Vége"
LANGUAGE = ""

# The same in English, under the numbers of en_US.
ENGLISH = {
    "LOCALE": "en_US.UTF-8",
    "LANGUAGE": "en",
    "WINDOW_TITLE": "Velunka calculator Ver. 1.1",
    "TURNS": "Turns (n)",
    "INDUCTANCE": "Coil inductance",
    "BOX_UNITS": {
        "Turns (n)": None,
        "Wire diameter (d)": "millimetres",
        "Former diameter (D)": "millimetres",
        "Coil inductance": "microhenries",
        "Winding length": "centimetres",
        "Wire length": "centimetres",
        "cf start capacitance": "picofarads",
        "cf end capacitance": "picofarads",
        "c1 capacitance": "picofarads",
        "c2 capacitance": "picofarads",
        "ct capacitance": "picofarads",
        "Capacitance from - to, start": "picofarads",
        "Capacitance from - to, end": "picofarads",
        "Frequency from - to, start": "megahertz",
        "Frequency from - to, end": "megahertz",
    },
    "INPUTS": {
        "Turns (n)": "15",
        "Wire diameter (d)": "0.5",
        "Former diameter (D)": "10",
        "cf start capacitance": "100",
        "cf end capacitance": "400",
    },
    "RESULTS": {
        "Coil inductance": "1.875",  # with a point the inductance keeps its digits
        "Capacitance from - to, end": "100",
        "Capacitance from - to, start": "400",
        "Frequency from - to, end": "11.63",
        "Frequency from - to, start": "5.81",
    },
    "PICTURES": {
        "Coil dimensions and band table": ["L/D lies between 0.2 and 1.4", "80 m: 3.5–3.8 MHz"],
        "Schematic of the capacitor network": ["tuning capacitor cf", "trimmer ct"],
    },
    "CAPTION_KEYS": {"Turns (n) =": "Alt+N", "Wire diameter (d) = ": "Alt+D"},
    "TURNS_CAPTION": "Turns (n) =",
    "BAND_GROUP": "Band choice",
    "SOLVE": "Solve",
    "END": "Exit",
}


class Failure(Exception):
    pass


def wait_for(what, condition, limit=START_LIMIT):
    """The first true value of condition(), polled until the limit."""
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {limit} s")
        time.sleep(0.05)


class Processes:
    """Everything the test starts, ended by process id in reverse order."""

    def __init__(self, folder):
        self.folder = folder
        self.started = []
        self.logs_shown = set()

    def start(self, name, args, env, pass_fds=()):
        with open(os.path.join(self.folder, name + ".log"), "wb") as log:
            try:
                process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                           pass_fds=pass_fds)
            except OSError as error:
                raise Failure(f"cannot start {name}: {error} (scripts/install-deps.sh installs what is missing)")
        self.started.append((name, process))
        return process

    def log(self, name):
        with open(os.path.join(self.folder, name + ".log"), "rb") as log:
            return log.read().decode(errors="replace")

    def check_running(self, name, process):
        if process.poll() is not None:
            self.logs_shown.add(name)
            raise Failure(f"{name} ended with exit code {process.returncode}:\n{self.log(name)}")

    def end_all(self):
        for name, process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.started.clear()


def read_line_from(fd, what, process, processes, name):
    """A line that a server writes to the pipe fd once it is up."""
    data = b""
    deadline = time.monotonic() + START_LIMIT
    while not data.endswith(b"\n"):
        processes.check_running(name, process)
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            chunk = os.read(fd, 256)
            if not chunk:
                raise Failure(f"{what}: {name} closed its pipe without writing it")
            data += chunk
        if time.monotonic() > deadline:
            raise Failure(f"{what}: {name} did not write it within {START_LIMIT} s")
    os.close(fd)
    return data.decode().strip()


def start_with_pipe(processes, name, args, env):
    """Starts a server that writes a line to the pipe it is given as "{fd}"."""
    read_end, write_end = os.pipe()
    process = processes.start(name, [a.format(fd=write_end) for a in args], env, pass_fds=(write_end,))
    os.close(write_end)
    return process, read_end


def dbus_call(env, bus, destination, path, method, *arguments):
    """The literal reply of a D-Bus method, or None while there is none."""
    try:
        result = subprocess.run(["dbus-send", bus, "--dest=" + destination, "--print-reply=literal", path, method,
                                 *arguments], env=env, capture_output=True, text=True, timeout=5)
    except subprocess.TimeoutExpired:
        return None
    return result.stdout.strip() if result.returncode == 0 else None


def name_has_owner(env, bus_name, bus="--session"):
    reply = dbus_call(env, bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                      "string:" + bus_name)
    return reply is not None and reply.split() == ["boolean", "true"]


def accessibility_bus_address(env):
    return dbus_call(env, "--session", "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")


def start_desktop(processes, env):
    """X, the D-Bus session and the accessibility bus with its registry."""
    xvfb, fd = start_with_pipe(processes, "Xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24",
                                                   "-nolisten", "tcp"], env)
    env["DISPLAY"] = ":" + read_line_from(fd, "the display number", xvfb, processes, "Xvfb")
    bus, fd = start_with_pipe(processes, "dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                                         "--print-address={fd}"], env)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(fd, "the session bus address", bus, processes,
                                                     "dbus-daemon")
    launcher = processes.start("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               env)
    wait_for("org.a11y.Bus on the session bus",
             lambda: processes.check_running("at-spi-bus-launcher", launcher) or name_has_owner(env, "org.a11y.Bus"))
    address = wait_for("the accessibility bus address", lambda: accessibility_bus_address(env))
    registry = processes.start("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd"], env)
    wait_for("org.a11y.atspi.Registry on the accessibility bus",
             lambda: processes.check_running("at-spi2-registryd", registry)
             or name_has_owner(env, "org.a11y.atspi.Registry", "--bus=" + address))


def check_locale():
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "hu_HU.utf8" not in names:
        raise Failure(f"the locale {LOCALE} is missing; scripts/install-deps.sh generates it")


# ---- The client side: pyatspi, imported once the buses are up -------------

def import_pyatspi():
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        import pyatspi
    except (ImportError, ValueError) as error:
        raise Failure(f"no pyatspi in {sys.executable}: {error} (Debian's python3-pyatspi)")
    Atspi.set_timeout(5000, 15000)  # ms for a call to the program, and for its first
    return pyatspi


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def fresh(accessible):
    """The accessible with what the client caches of it read anew."""
    accessible.clear_cache()
    return accessible


def text_of(accessible):
    return fresh(accessible).queryText().getText(0, -1)


def actions(accessible):
    """Name: (index, description, key binding) of every action."""
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return {}
    return {action.getName(i): (i, action.getDescription(i), action.getKeyBinding(i)) for i in range(action.nActions)}


def press(accessible, what):
    found = actions(accessible)
    if "Press" not in found:
        raise Failure(f"{what} has no Press action, only {sorted(found)}")
    if not accessible.queryAction().doAction(found["Press"][0]):
        raise Failure(f"{what}: its Press action failed")


class Window:
    """The window's frame as the client reads it, its controls by role."""

    def __init__(self, pyatspi, frame):
        self.pyatspi = pyatspi
        self.controls = children(frame)
        self.boxes = self.by_name(pyatspi.ROLE_TEXT)
        self.labels = [c for c in self.controls if c.getRole() == pyatspi.ROLE_LABEL]
        self.captions = self.by_name(pyatspi.ROLE_LABEL)
        self.buttons = self.by_name(pyatspi.ROLE_PUSH_BUTTON)

    def by_name(self, role):
        return {control.name: control for control in self.controls if control.getRole() == role}

    def showing(self, accessible):
        return fresh(accessible).getState().contains(self.pyatspi.STATE_SHOWING)

    # The unit label stands right after its box.
    def unit_of(self, box):
        return self.controls[self.controls.index(box) + 1]


def find_frame(pyatspi):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app.name == "velunka":
            for frame in children(app):
                if frame.getRole() == pyatspi.ROLE_FRAME and frame.name == WINDOW_TITLE:
                    return frame
    return None


def check_boxes(window):
    """Each box named, each with its unit in words, the turns box none."""
    if set(window.boxes) != set(BOX_UNITS):
        raise Failure(f"the boxes are named {sorted(window.boxes)}, expected {sorted(BOX_UNITS)}")
    for name, unit in BOX_UNITS.items():
        if window.boxes[name].description != (unit or ""):
            raise Failure(f"box \"{name}\": description {window.boxes[name].description!r}, expected {unit!r}")


def check_pictures_and_group(window):
    """The pictures are images, named and described; the band options stand in a named group."""
    pictures = window.by_name(window.pyatspi.ROLE_IMAGE)
    if set(pictures) != set(PICTURES):
        raise Failure(f"the images are {sorted(pictures)}, expected {sorted(PICTURES)}")
    for name, mentions in PICTURES.items():
        for mention in mentions:
            if mention not in pictures[name].description:
                raise Failure(f"image \"{name}\": {mention!r} not in {pictures[name].description!r}")
    group = window.by_name(window.pyatspi.ROLE_PANEL).get(BAND_GROUP)
    if not group or [option.getRole() for option in children(group)] != [window.pyatspi.ROLE_RADIO_BUTTON] * 5:
        raise Failure(f"no panel \"{BAND_GROUP}\" with the five band options")


def check_captions(window):
    """The two captions that act offer Press, described, with their keys;
    a blank caption is hidden, every other one shows."""
    for caption, keys in CAPTION_KEYS.items():
        if caption not in window.captions:
            raise Failure(f"no label {caption!r}")
        found = actions(window.captions[caption])
        if "Press" not in found or not found["Press"][1] or found["Press"][2] != keys:
            raise Failure(f"label {caption!r}: actions {found}, expected Press described, with the keys {keys}")
        if keys not in window.captions[caption].description:
            raise Failure(f"label {caption!r}: its description {window.captions[caption].description!r} "
                          f"names no {keys}")
    for label in window.labels:
        if window.showing(label) == (label.name.strip() == ""):
            raise Failure(f"label {label.name!r}: SHOWING is {window.showing(label)}")
    if window.showing(window.unit_of(window.boxes[TURNS])):
        raise Failure("the blank unit beside the turn count shows")


def run_calculation(window):
    """A whole run: type, press "Megoldás", read the results."""
    for name, text in INPUTS.items():
        box = window.boxes[name]
        if not box.queryEditableText().setTextContents(text) or text_of(box) != text:
            raise Failure(f"box \"{name}\" does not take {text!r} through EditableText: {text_of(box)!r}")
    press(window.buttons[SOLVE], f"\"{SOLVE}\"")
    try:
        wait_for("the results of \"Megoldás\"",
                 lambda: all(text_of(window.boxes[name]) == text for name, text in RESULTS.items()), RESULT_LIMIT)
    except Failure as failure:
        shown = {name: text_of(window.boxes[name]) for name in RESULTS}
        raise Failure(f"{failure}; the boxes show {shown}, expected {RESULTS}") from None
    # The press's hint follows the unit in the description.
    described = fresh(window.boxes[INDUCTANCE]).description
    if not described.startswith(BOX_UNITS[INDUCTANCE] + "\n"):
        raise Failure(f"after \"Megoldás\" the inductance is described as {described!r}: no hint after the unit")


def run_mode_switch(window):
    """Label1's action swaps the two boxes' names and units, and the blank
    unit caption with them."""
    turns_box, inductance_box = window.boxes[TURNS], window.boxes[INDUCTANCE]
    press(window.captions[TURNS_CAPTION], "Label1")
    try:
        wait_for("the names after the mode switch",
                 lambda: fresh(turns_box).name == INDUCTANCE and fresh(inductance_box).name == TURNS, RESULT_LIMIT)
    except Failure as failure:
        raise Failure(f"{failure}: the boxes are named {turns_box.name!r} and {inductance_box.name!r}") from None
    if turns_box.description != BOX_UNITS[INDUCTANCE] or inductance_box.description != "":
        raise Failure(f"after the mode switch the descriptions are {turns_box.description!r} and "
                      f"{inductance_box.description!r}, expected {BOX_UNITS[INDUCTANCE]!r} and ''")
    unit = window.unit_of(turns_box)
    if not window.showing(unit) or fresh(unit).name != "uH" or window.showing(window.unit_of(inductance_box)):
        raise Failure("after the mode switch \"uH\" does not show beside the inductance, or the blank unit shows")


def client(check_program):
    """check_program() fails the test once the program has ended."""
    pyatspi = import_pyatspi()
    try:
        frame = wait_for(f"the frame \"{WINDOW_TITLE}\" of the application velunka",
                         lambda: check_program() or find_frame(pyatspi))
    except Failure as failure:
        found = [f"{app.name}: " + ", ".join(f"{window.getRoleName()} {window.name!r}" for window in children(app))
                 for app in children(pyatspi.Registry.getDesktop(0))]
        raise Failure(f"{failure}; the desktop holds {found or 'no application'}") from None
    window = Window(pyatspi, frame)
    check_boxes(window)
    check_pictures_and_group(window)
    check_captions(window)
    run_calculation(window)
    run_mode_switch(window)
    press(window.buttons[END], f"\"{END}\"")


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["en"]):
        sys.exit("usage: atspi_client.py PROGRAM [en]")
    program = sys.argv[1]
    if sys.argv[2:] == ["en"]:
        globals().update(ENGLISH)
    folder = tempfile.mkdtemp(prefix="velunka-atspi-")
    processes = Processes(folder)

    def give_up():
        print(f"FAIL: the test did not end within {WHOLE_TEST_LIMIT} s", flush=True)
        processes.end_all()
        shutil.rmtree(folder, ignore_errors=True)
        os._exit(1)

    watchdog = threading.Timer(WHOLE_TEST_LIMIT, give_up)
    watchdog.daemon = True
    watchdog.start()

    def stopped(number, frame):
        raise Failure(f"stopped by signal {number}")

    signal.signal(signal.SIGTERM, stopped)

    env = dict(os.environ)
    for inherited in ("AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        env.pop(inherited, None)
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    env.update(XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="memory", LANG=LOCALE, LC_ALL=LOCALE,
               LANGUAGE=LANGUAGE)
    status = 1
    try:
        check_locale()
        start_desktop(processes, env)
        os.environ.clear()
        os.environ.update(env)
        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        velunka = processes.start("velunka", [program], program_env)
        client(lambda: processes.check_running("velunka", velunka))
        wait_for(f"the program's end after \"{END}\"", lambda: velunka.poll() is not None, RESULT_LIMIT)
        processes.logs_shown.add("velunka")
        if velunka.returncode != 0 or processes.log("velunka"):
            raise Failure(f"the program ended with exit code {velunka.returncode}, "
                          f"saying:\n{processes.log('velunka')}")
        status = 0
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
    finally:
        processes.end_all()
        watchdog.cancel()
        if status != 0 and "velunka" not in processes.logs_shown and os.path.exists(os.path.join(folder, "velunka.log")):
            if output := processes.log("velunka"):
                print("The program's output:\n" + output)
        shutil.rmtree(folder, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
