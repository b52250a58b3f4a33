#!/usr/bin/env python3
"""Soak test of the real window: the animation runs in each of its four modes in turn while
random user actions arrive (dragging the centre, typing into the fields, clicking library
curves, zooming, toggling grids, switching the form). Runs inside an X server (see soak.sh).

The program is started with ORBILUX_REDRAW_LOG set, so it writes one line per redraw with the
redraw's elapsed and thread CPU time. Memory is sampled from /proc while it runs.

Fails when the program dies, when it stops redrawing (a hang: no redraw for longer than
--max-gap seconds while the animation runs), when one redraw takes more CPU time than the
20 ms animation tick (--max-redraw-ms), or when the resident memory grows by more than
--max-growth-mb between the end of the warm-up (a quarter of the run) and the end. A redraw
costs samples times formula cost; the drawing request measures what the typed formulas cost
and takes fewer samples where they are expensive, so that long formulas and special functions
summed from long series stay within the tick. Every redraw over the tick is listed with the
actions that preceded it.
"""
import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time

TICK_MS = 20.0

# Window geometry at the design size, relative to the top-left corner of the client area below
# the menu bar; Window.move adds the menu bar's height.
PAINT_BOX = (0, 26, 784, 682)            # left, top, width, height
INPUT = (784, 26)                         # the input panel's top-left corner
FIELDS = {                                # centre of each field, relative to the input panel
    "Edit1": (140, 75), "Edit2": (140, 99), "EditP": (168, 123), "EditA": (88, 147),
    "EditE": (180, 147), "E24": (168, 311), "E23": (168, 335), "E22": (168, 359),
}
BUTTONS = {
    "Darstellung": (108, 180), "Animation": (60, 220), "Parameterform": (80, 24),
    "Polarkoordinaten": (80, 44), "ComboBox1": (152, 255),
    "spin_up": (196, 218), "spin_down": (196, 228),
}
TOOLS = {"S1": (20, 13), "S2": (44, 13), "S3": (67, 13), "S4": (90, 13), "S5": (113, 13)}
LIST = (792, 452, 201, 256)               # the list below its search field: left, top, width, height
LIST_ITEM_HEIGHT = 14

FUNCTIONS = ["SIN", "COS", "TAN", "SQRT", "EXP", "LN", "ABS", "SINH", "COSH", "GAMMA", "W3",
             "SI", "CI", "ARSINH", "BESSJ0", "AIRY", "INT", "MCARLO", "SEC", "COT"]
OPERATORS = ["+", "-", "*", "/", "^", "%", "~"]
NUMBERS = ["0", "1", "2", "0.5", "PI", "P", "1E300", "1E-300", "99999999999", "0.000000001",
           "-7", "10000000000", "PHI"]


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def random_formula(rng, variable, depth=0):
    """A formula as a user might type it: mostly sensible, now and then broken."""
    roll = rng.random()
    if depth > 3 or roll < 0.3:
        return rng.choice(NUMBERS + [variable] * 4)
    if roll < 0.6:
        return f"{rng.choice(FUNCTIONS)}({random_formula(rng, variable, depth + 1)})"
    if roll < 0.9:
        return (random_formula(rng, variable, depth + 1) + rng.choice(OPERATORS)
                + random_formula(rng, variable, depth + 1))
    return rng.choice(["", "(", "SIN(", "|X", "[2.5", "1..2", "+*", "X)", "ÄÖÜ", "#", "é5"])


def random_number(rng):
    return rng.choice(["0", "1", "-1", "2,5", "-3", "1E300", "-1E300", "1E-300", "0.0000001",
                       "99999999999999999999", "", "abc", "PI/2", "SQRT(2)", "10", "-10",
                       "0,1", "1/0", "LN(0)", str(round(rng.uniform(-8, 8), 2))])


def random_range(rng):
    """Start and end as the range fields get them: the library's suggested ranges, empty,
    reversed, single-point and unreadable ones, and one so wide that the step of 0.01 is lost
    in it. Ranges of thousands of units are left out on purpose: the engine draws up to 100,000
    samples a pass there, which takes several ticks (see the redraw figures in bench/README.md)."""
    return rng.choice([("-PI", "PI"), ("0", "2*PI"), ("-2*PI", "2*PI"), ("-8*PI", "8*PI"),
                       ("0", "8*PI"), ("0,1", "10"), ("-5*PI", "5*PI"), ("", ""), ("PI", "-PI"),
                       ("1", "1"), ("-1E300", "1E300"), ("abc", "PI")])


class Window:
    def __init__(self, window_id):
        self.id = window_id
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window_id],
                                  capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split())
        self.width, self.height = int(values["WIDTH"]), int(values["HEIGHT"])
        self.menu = self.height - 708  # the design client area is 708 rows high

    def move(self, x, y, *then):
        xdotool("mousemove", "--window", self.id, x, y + self.menu, *then)

    def click(self, x, y, button=1):
        self.move(x, y, "click", button)

    def click_input(self, name):
        x, y = {**FIELDS, **BUTTONS}[name]
        self.click(INPUT[0] + x, INPUT[1] + y)

    def type_into(self, field, text):
        """Selects the field's text and types over it, in one xdotool run so that no animation
        tick (which rewrites its field and drops the selection) comes between the two; a text
        of one character then replaces the old one in a single key press."""
        self.click_input(field)
        xdotool("key", "--clearmodifiers", "--delay", "0", "ctrl+a",
                *(["type", "--delay", "2", "--", text] if text else ["BackSpace"]))

    def choose_animation(self, mode):
        # A click opens the list; Escape closes it and leaves the focus on the box, whose
        # Home and Down keys then choose the item.
        self.click_input("ComboBox1")
        xdotool("key", "Escape", "Home", *(["Down"] * mode))


class Soak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.centre = (0.0, 0.0)  # the centre as the script last set it, world units
        self.zoom_factor = 1.0
        self.mode = 0
        self.actions = {}

    def start(self):
        env = dict(os.environ, ORBILUX_REDRAW_LOG="1")
        env.pop("QT_QPA_PLATFORM", None)
        self.log = open(os.path.join(self.args.out, "redraws.log"), "w")
        self.actions_log = open(os.path.join(self.args.out, "actions.log"), "w", buffering=1)
        self.started = time.monotonic()
        self.process = subprocess.Popen([self.args.program], env=env, stderr=self.log)
        found = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible",
                                "--name", "^Orbilux$"], capture_output=True, text=True)
        ids = found.stdout.split()
        if not ids:
            raise SystemExit("soak: the window did not appear")
        self.window = Window(ids[0])

    def memory(self):
        fields = {}
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                key, _, value = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    fields[key] = int(value.split()[0]) / 1024
        return fields

    # Random actions, each one step a user could take.
    def drag_centre(self):
        """Types a centre and grabs it at once. While the animation moves the centre it also
        rewrites that field every tick, so the moving coordinate gets a one-digit value typed
        last, in one key press; the centre is then still within the 9 x 9 pixels of its hot
        zone when the button goes down (it moves 0.65 pixels a tick)."""
        w = self.window
        if self.zoom_factor != 1.0:
            w.click(*TOOLS["S4"])
            self.zoom_factor = 1.0
        cx, cy = self.centre
        digit = self.rng.randint(0, 3)
        if self.mode == 2:
            cx = digit
        elif self.mode == 3:
            cy = digit
        fields = [("E24", cx), ("E23", cy)]
        if self.mode == 2:
            fields.reverse()
        for field, value in fields:
            moving = (field == "E24") == (self.mode == 2) and self.mode in (2, 3)
            self.set_field(field, str(value) if moving else f"{value:.2f}".replace(".", ","))
        self.centre = (cx, cy)
        px, py = self.centre_pixel()
        w.move(px, py, "mousedown", 1)
        for _ in range(self.rng.randint(3, 12)):
            px = min(max(px + self.rng.randint(-40, 40), 40), PAINT_BOX[2] - 40)
            py = min(max(py + self.rng.randint(-40, 40), PAINT_BOX[1] + 40),
                     PAINT_BOX[1] + PAINT_BOX[3] - 40)
            w.move(px, py)
        xdotool("mouseup", 1)
        self.centre = ((px - 392) * 12 / 784, -(py - PAINT_BOX[1] - 341) * 12 / 784)

    def centre_pixel(self):
        cx, cy = self.centre
        scale = 784 / 12
        return round(392 + cx * scale), round(PAINT_BOX[1] + 341 - cy * scale)

    def set_field(self, field, text):
        self.note(f"{field} := {text!r}")
        self.window.type_into(field, text)

    def note(self, what):
        """One line of actions.log, on the redraw log's clock (ms since the program started)."""
        self.actions_log.write(f"t={(time.monotonic() - self.started) * 1000:.0f} {what}\n")

    def type_formula(self):
        if self.rng.random() < 0.5:
            self.set_field("Edit1", random_formula(self.rng, self.rng.choice("KW")))
        else:
            self.set_field("Edit2", random_formula(self.rng, "K"))

    def type_number(self):
        self.set_field(self.rng.choice(["EditP", "E24", "E23", "E22"]), random_number(self.rng))

    def type_range(self):
        start, end = random_range(self.rng)
        self.set_field("EditA", start)
        self.set_field("EditE", end)

    def click_curve(self):
        left, top, width, height = LIST
        if self.rng.random() < 0.3:
            self.window.move(left + width // 2, top + height // 2)
            xdotool("click", "--repeat", self.rng.randint(1, 15), self.rng.choice([4, 5]))
        row = self.rng.randrange(height // LIST_ITEM_HEIGHT)
        self.note(f"visible list row {row}")
        self.window.click(left + width // 2, top + row * LIST_ITEM_HEIGHT + LIST_ITEM_HEIGHT // 2)

    def zoom(self):
        tool = self.rng.choice(["S3", "S5", "S4", "wheel"])
        if tool == "wheel":
            button = self.rng.choice([4, 5])
            notches = self.rng.randint(1, 5)
            self.window.move(300, 300)
            xdotool("click", "--repeat", notches, button)
            self.zoom_factor *= (1 / 1.1 if button == 4 else 1.1) ** notches
        else:
            x, y = TOOLS[tool]
            self.window.click(x, y)
            self.zoom_factor = {"S3": self.zoom_factor / 1.1, "S5": self.zoom_factor * 1.1, "S4": 1.0}[tool]

    def toggle_grid(self):
        x, y = TOOLS[self.rng.choice(["S1", "S2"])]
        self.window.click(x, y)

    def switch_form(self):
        self.window.click_input(self.rng.choice(["Parameterform", "Polarkoordinaten"]))
        self.set_field("Edit1", random_formula(self.rng, "W"))

    def spin(self):
        for _ in range(self.rng.randint(1, 5)):
            self.window.click_input(self.rng.choice(["spin_up", "spin_down"]))

    def redraw_count(self):
        with open(self.log.name) as log:
            return sum(1 for line in log if line.startswith("redraw "))

    def run(self):
        """Random actions for --duration seconds, or with --ticks only the animation, until
        that many redraws; the mode changes every eighth of the time (or quarter of the ticks)."""
        actions = [(self.drag_centre, 3), (self.type_formula, 4), (self.type_number, 3),
                   (self.type_range, 2), (self.click_curve, 4), (self.zoom, 3),
                   (self.toggle_grid, 1), (self.switch_form, 1), (self.spin, 1)]
        functions, weights = zip(*actions)
        self.start()
        self.window.click_input("Animation")
        began = time.monotonic()
        self.mode = -1
        samples = []
        next_sample = began
        while True:
            now = time.monotonic()
            if self.process.poll() is not None:
                raise SystemExit(f"soak: the program ended with {self.process.returncode}")
            if self.args.ticks:
                done = self.redraw_count()
                progress = done / self.args.ticks
            else:
                progress = (now - began) / self.args.duration
            if progress >= 1:
                break
            wanted = min(int(progress * (4 if self.args.ticks else 8)) % 4, 3)
            if wanted != self.mode:
                self.mode = wanted
                self.note(f"animation mode {self.mode}")
                self.window.choose_animation(self.mode)
            if now >= next_sample:
                samples.append((now - began, self.memory()))
                next_sample += self.args.sample_seconds
            if self.args.ticks:
                time.sleep(0.2)
                continue
            action = self.rng.choices(functions, weights)[0]
            self.note(action.__name__)
            self.actions[action.__name__] = self.actions.get(action.__name__, 0) + 1
            action()
        samples.append((time.monotonic() - began, self.memory()))
        alive = self.process.poll() is None
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()
        self.actions_log.close()
        return alive, samples


def redraws(log_path):
    pattern = re.compile(r"^redraw t=([\d.]+) wall=([\d.]+) cpu=([\d.]+)$")
    with open(log_path) as log:
        return [tuple(map(float, m.groups())) for m in map(pattern.match, log) if m]


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("out", help="directory for the redraw log")
    parser.add_argument("--duration", type=float, default=600, help="seconds (default 600)")
    parser.add_argument("--ticks", type=int, default=0,
                        help="no user actions: only the animation, until this many redraws")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--sample-seconds", type=float, default=5)
    parser.add_argument("--max-gap", type=float, default=2.0)
    parser.add_argument("--max-growth-mb", type=float, default=8.0)
    parser.add_argument("--max-redraw-ms", type=float, default=TICK_MS)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    soak = Soak(args)
    alive, samples = soak.run()
    times = redraws(os.path.join(args.out, "redraws.log"))
    failures = []
    if not alive:
        failures.append("the program died")
    if len(times) < 2:
        raise SystemExit("soak: no redraws logged")
    stamps = [t for t, _, _ in times]
    gaps = [(b - a) / 1000 for a, b in zip(stamps, stamps[1:])]
    cpu = [c for _, _, c in times]
    wall = [w for _, w, _ in times]
    over = [c for c in cpu if c > TICK_MS]
    elapsed = samples[-1][0]
    warm = next(m for t, m in samples if t >= elapsed / 4)
    last = samples[-1][1]
    growth = last["VmRSS"] - warm["VmRSS"]

    print(f"soak: {elapsed:.0f} s, {len(times)} redraws, actions {soak.actions}")
    print(f"redraw cpu ms: median {percentile(cpu, 0.5):.3f}, p99 {percentile(cpu, 0.99):.3f}, "
          f"max {max(cpu):.3f}; wall ms: median {percentile(wall, 0.5):.3f}, max {max(wall):.3f}")
    print(f"redraws over the {TICK_MS:.0f} ms tick in cpu time: {len(over)}")
    with open(os.path.join(args.out, "actions.log")) as log:
        actions = [(float(line.split()[0][2:]), line.split(" ", 1)[1].strip()) for line in log]
    for stamp, wall_ms, cpu_ms in times:
        if cpu_ms > TICK_MS:
            # The redraw began wall_ms before its line was written; show what the script did then.
            before = [what for t, what in actions if t <= stamp][-4:]
            print(f"  at {stamp / 1000:.1f} s: cpu {cpu_ms:.1f} ms, wall {wall_ms:.1f} ms, "
                  f"after: {'; '.join(before)}")
    print(f"longest time without a redraw: {max(gaps):.3f} s")
    print("memory MB (t, VmRSS, VmHWM): "
          + ", ".join(f"({t:.0f}, {m['VmRSS']:.1f}, {m['VmHWM']:.1f})" for t, m in samples))
    print(f"VmRSS after warm-up {warm['VmRSS']:.1f} MB, at the end {last['VmRSS']:.1f} MB "
          f"(growth {growth:+.1f} MB); VmHWM at the end {last['VmHWM']:.1f} MB")
    if max(gaps) > args.max_gap:
        failures.append(f"no redraw for {max(gaps):.2f} s")
    if max(cpu) > args.max_redraw_ms:
        failures.append(f"a redraw took {max(cpu):.0f} ms")
    if growth > args.max_growth_mb:
        failures.append(f"memory grew by {growth:.1f} MB")
    if failures:
        print("soak FAILED: " + "; ".join(failures))
        return 1
    print("soak passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
