#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the element table's figures against public reference data.

Reads the table from data/ElementData.cpp and compares every figure with
Debian's reference-data packages: bodr (Blue Obelisk's elements.xml and
isotopes.xml) and python3-periodictable (densities, isotope abundances and,
in activation.dat, half-lives), plus the two cited tables in
tools/reference/ (crust contents, and half-lives the packages lack). It prints
each figure outside its field's tolerance. A figure outside it may still be
right: older handbooks printed values that later editions revised. Those are
listed, each with its reason, in tools/reference/audit-accepted.tsv; the
audit fails on any figure outside its tolerance that the list does not
accept, and on any entry of the list that no longer matches the table, so a
later edit that breaks a figure, or mends one, shows.

Exit status: 0 all figures within tolerance or accepted, 1 otherwise, 77 when
the reference packages are missing (the test suite counts that as skipped).
"""

import argparse
import csv
import math
import os
import re
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
BODR = "/usr/share/bodr"
SKIP = 77

FIELDS = ["Symbol", "Name", "Mass", "Electronegativity", "IonizationEnergy",
          "Density", "IsotopeMass", "StableIsotopes", "Isotopes", "Discoverer",
          "HalfLife", "Year", "MeltingPoint", "BoilingPoint", "CrustContent"]

# Rows whose every figure the program's description fixes; only their
# discoverers are ours.
GIVEN_ROWS = {1, 2, 6, 14, 26, 34, 50, 85, 112}

# The stated tolerance of each field, as the report prints it.
TOLERANCE = {
    "Mass": "0.05 % of the standard atomic weight; without one, 0.5 u of an isotope's mass",
    "Electronegativity": "0.2 on Pauling's scale",
    "IonizationEnergy": "5 %",
    "Density": "10 % (gases: the ideal gas at 0 degC and 101.325 kPa)",
    "IsotopeMass": "a known isotope, one mass number from the longest-lived",
    "StableIsotopes": "one isotope",
    "Isotopes": "no more than are known; from element 104 on at least one, before it a third",
    "Discoverer": "one surname the reference names",
    "HalfLife": "a factor 3",
    "Year": "3 years; a phrase for an element known before records",
    "MeltingPoint": "1 K",
    "BoilingPoint": "1 K",
    "CrustContent": "a factor 3",
}

SECONDS = {"s": 1.0, "min": 60.0, "m": 60.0, "h": 3600.0, "d": 86400.0,
           "days": 86400.0, "years": 31556926.0, "yrs": 31556926.0,
           "y": 31556926.0}
BODR_UNITS = {"siUnits:s": 1.0, "units:y": SECONDS["years"]}

# Molecules per formula unit of the elements that are gases at 0 degC.
GASES = {1: 2, 2: 1, 7: 2, 8: 2, 9: 2, 10: 1, 17: 2, 18: 1, 36: 1, 54: 1, 86: 1}
MOLAR_VOLUME_CM3 = 22413.97  # ideal gas at 0 degC and 101.325 kPa

# The laboratories behind the research teams the table names by town.
TEAM_TOWNS = {
    "Berkeley": ("Berkeley", "Ghiorso", "Seaborg"),
    "Dubna": ("Dubna", "Flerov", "Oganessian"),
    "Darmstadt": ("Darmstadt", "Schwerionenforschung", "Armbruster", "Hofmann"),
}


class MissingReference(Exception):
    pass


# --- the program's table -----------------------------------------------------

def read_table(path):
    """Returns {atomic number: {field: stored text}} from the C++ source."""
    with open(path, encoding="latin-1") as f:
        src = f.read()
    try:
        body = src.split("ELEMENT_TABLE_BEGIN", 1)[1].split("ELEMENT_TABLE_END", 1)[0]
    except IndexError:
        raise SystemExit(f"error: no table markers in {path}")
    rows = {}
    for entry in re.finditer(r"\{\s*(\"[^{}]*?\")\s*\}", body):
        texts = re.findall(r'"([^"]*)"', entry.group(1))
        if len(texts) == len(FIELDS):
            rows[len(rows) + 1] = dict(zip(FIELDS, texts))
    if len(rows) != 112:
        raise SystemExit(f"error: read {len(rows)} rows from {path}, expected 112")
    return rows


def number(text):
    text = text.strip().replace(",", ".")
    try:
        return float(text)
    except ValueError:
        return None


def half_life_seconds(text):
    """Seconds of a stored half-life ("12.32 years"), or None if missing."""
    parts = text.split()
    if len(parts) != 2:
        return None
    value, unit = number(parts[0]), SECONDS.get(parts[1])
    return value * unit if value is not None and unit else None


# --- the references ------------------------------------------------------------

class References:
    def __init__(self, bodr_dir=BODR):
        try:
            import periodictable
        except ImportError:
            raise MissingReference(
                f"python3-periodictable is not importable by {sys.executable}")
        for name in ("elements.xml", "isotopes.xml"):
            if not os.path.exists(os.path.join(bodr_dir, name)):
                raise MissingReference(f"{bodr_dir}/{name} is missing (package bodr)")
        self.pt = periodictable
        self.elements = self._bodr_elements(os.path.join(bodr_dir, "elements.xml"))
        self.isotopes = self._bodr_isotopes(os.path.join(bodr_dir, "isotopes.xml"))
        self.second = {}  # nuclide -> [(seconds, source)]
        self._activation(os.path.join(os.path.dirname(periodictable.__file__),
                                      "activation.dat"))
        self._tsv_half_lives(os.path.join(HERE, "reference", "half-lives.tsv"))
        self.crust = {sym: float(v) for sym, v in
                      tsv_rows(os.path.join(HERE, "reference", "crust-abundance.tsv"))}
        self.disagreements = []
        self._resolve_half_lives()

    @staticmethod
    def _bodr_elements(path):
        out = {}
        for atom in ET.parse(path).getroot():
            if not atom.tag.endswith("atom"):
                continue
            values = {}
            for child in atom:
                ref = child.get("dictRef", "")[3:]
                values[ref] = child.get("value") if child.tag.endswith("label") else (child.text or "")
            z = int(values.get("atomicNumber", "0"))
            if z:
                out[z] = values
        return out

    @staticmethod
    def _bodr_isotopes(path):
        out = {}
        for iso in ET.parse(path).getroot().iter():
            if not iso.tag.endswith("isotope"):
                continue
            info = {"seconds": None, "abundance": None, "exact": None}
            z = None
            for s in iso:
                ref = s.get("dictRef", "")
                text = (s.text or "").strip()
                if ref == "bo:atomicNumber":
                    z = int(text)
                elif ref == "bo:halfLife" and text:
                    info["seconds"] = float(text) * BODR_UNITS[s.get("units")]
                    info["text"], info["unit"] = text, s.get("units")
                elif ref == "bo:relativeAbundance" and text:
                    info["abundance"] = float(text)
                elif ref == "bo:exactMass" and text:
                    info["exact"] = float(text)
            if z:
                out.setdefault(z, {})[int(iso.get("number"))] = info
        return out

    def _activation(self, path):
        if not os.path.exists(path):
            raise MissingReference(f"{path} is missing (package python3-periodictable)")
        with open(path, encoding="latin-1") as f:
            for row in csv.reader(f, delimiter="\t"):
                if len(row) > 9 and row[1].isdigit() and row[9] in SECONDS:
                    value = number(row[8])
                    if value:
                        self.second.setdefault(row[7], []).append(
                            (value * SECONDS[row[9]], "periodictable activation.dat"))

    def _tsv_half_lives(self, path):
        for nuclide, value, unit in tsv_rows(path):
            self.second.setdefault(nuclide, []).append(
                (float(value) * SECONDS[unit], "NUBASE2020"))

    def _resolve_half_lives(self):
        """Takes a second source's figure where bodr has none or disagrees.

        Blue Obelisk's file writes some figures in another unit under its
        seconds unit: Na-24's 14.96 hours as 14.959 s in bodr 10, long
        half-lives in years in other releases (Al-26 as 740000 s). Such a
        figure is off by the unit's factor, which the comparison catches."""
        for z, isotopes in self.isotopes.items():
            symbol = self.symbol(z)
            for a, info in isotopes.items():
                others = self.second.get(f"{symbol}-{a}", [])
                if not others:
                    continue
                # The cited evaluation settles what the packages disagree on;
                # activation.dat counts only where its own lines agree.
                evaluated = [o for o in others if o[1] == "NUBASE2020"]
                if evaluated:
                    others = evaluated
                elif not all(within_factor(o[0], others[0][0], 1.01) for o in others):
                    continue
                seconds, source = others[0]
                if info["seconds"] is None:
                    info["seconds"], info["source"] = seconds, source
                elif not within_factor(info["seconds"], seconds, 3):
                    self.disagreements.append(
                        f"{symbol}-{a}: bodr {info['text']} {info['unit']}, {source} "
                        f"{describe_seconds(seconds)}{unit_slip(info, seconds)}; {source} taken")
                    info["seconds"], info["source"] = seconds, source

    def symbol(self, z):
        return self.elements[z]["symbol"]

    def scalar(self, z, name):
        return number(self.elements.get(z, {}).get(name, ""))

    def natural(self, z):
        element = self.pt.elements[z]
        return {a for a in element.isotopes if element[a].abundance > 0}

    def longest_lived(self, z, natural_counted_stable):
        """The longest-lived radioactive isotope; without the natural ones
        where the row counts every natural isotope as stable, as older
        handbooks did with the very slow double-beta emitters."""
        skip = self.natural(z) if natural_counted_stable else set()
        timed = {a: i["seconds"] for a, i in self.isotopes.get(z, {}).items()
                 if i["seconds"] and a not in skip}
        return max(timed, key=timed.get) if timed else None

    def stable_count(self, z):
        return sum(1 for a in self.natural(z)
                   if not self.isotopes.get(z, {}).get(a, {}).get("seconds"))


def unit_slip(info, seconds):
    """Names the unit a bodr figure is really in, when it is off by one."""
    if info["unit"] != "siUnits:s":
        return ""
    for unit in ("min", "h", "days", "years"):
        if within_factor(info["seconds"] * SECONDS[unit], seconds, 1.05):
            return f" (bodr writes {unit} under its seconds unit)"
    return ""


def tsv_rows(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f
                if line.strip() and not line.startswith("#")]


def within_factor(a, b, factor):
    return a > 0 and b > 0 and 1 / factor <= a / b <= factor


def ascii_fold(text):
    """Lower-case ASCII in which "Müller", "Mueller" and "Muller" all match."""
    text = text.replace("ü", "ue").replace("ö", "oe").replace("ä", "ae")
    text = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode()
    return text.lower().replace("ue", "u").replace("oe", "o").replace("ae", "a")


# --- the comparisons ---------------------------------------------------------
# Each returns None when the stored figure is within tolerance, a text saying
# what the reference holds when it is not, or NO_REFERENCE.

NO_REFERENCE = object()


def check_mass(refs, z, row):
    ours, ref = number(row["Mass"]), refs.scalar(z, "mass")
    if ref is None:
        return NO_REFERENCE
    if ref != int(ref):
        return None if abs(ours - ref) <= 0.0005 * ref else f"{ref}"
    # No standard atomic weight: the mass of one isotope, as handbooks give it.
    masses = [i["exact"] for i in refs.isotopes.get(z, {}).values() if i["exact"]]
    if any(abs(ours - m) <= 0.5 for m in masses):
        return None
    return f"{ref:g} (no isotope of mass {ours:g})"


def check_electronegativity(refs, z, row):
    ref = refs.scalar(z, "electronegativityPauling")
    if ref is None:
        return NO_REFERENCE
    return None if abs(number(row["Electronegativity"]) - ref) <= 0.2 + 1e-9 else f"{ref}"


def check_ionization(refs, z, row):
    ev = refs.scalar(z, "ionization")
    if not ev:
        return NO_REFERENCE
    ref = ev * 96.4853  # kJ/mol per eV
    return None if abs(number(row["IonizationEnergy"]) - ref) <= 0.05 * ref else f"{ref:.0f}"


def check_density(refs, z, row):
    if z in GASES:
        ref = refs.scalar(z, "mass") * GASES[z] / MOLAR_VOLUME_CM3
    else:
        ref = refs.pt.elements[z].density
    if not ref:
        return NO_REFERENCE
    return None if abs(number(row["Density"]) - ref) <= 0.10 * ref else f"{ref:.4g}"


def check_isotope_mass(refs, z, row):
    a = int(row["IsotopeMass"])
    all_stable = int(row["StableIsotopes"]) >= len(refs.natural(z))
    best = refs.longest_lived(z, all_stable)
    if best is None:
        return NO_REFERENCE
    info = refs.isotopes.get(z, {}).get(a)
    if info is None:
        return f"no isotope {refs.symbol(z)}-{a}; longest-lived {best}"
    if not info["seconds"]:
        return f"{refs.symbol(z)}-{a} is stable; longest-lived {best}"
    return None if abs(a - best) <= 1 else f"longest-lived {best}"


def check_stable_isotopes(refs, z, row):
    ref = refs.stable_count(z)
    return None if abs(int(row["StableIsotopes"]) - ref) <= 1 else f"{ref}"


def check_isotopes(refs, z, row):
    ref = len(refs.isotopes.get(z, {}))
    if not ref:
        return NO_REFERENCE
    ours = int(row["Isotopes"])
    least = 1 if z >= 104 else math.ceil(ref / 3)
    return None if least <= ours <= ref else f"{ref} known"


def check_discoverer(refs, z, row):
    ours = row["Discoverer"].strip()
    ref = ascii_fold(refs.elements[z].get("discoverers", ""))
    if not ref:
        return NO_REFERENCE
    if ours.startswith("Teams from "):
        names = [n for town, people in TEAM_TOWNS.items() if town in ours for n in people]
    else:
        names = [w for w in re.findall(r"[A-Z][A-Za-z'-]{2,}", ours) if w != "Teams"]
    return None if any(ascii_fold(n) in ref for n in names) else refs.elements[z]["discoverers"]


def check_half_life(refs, z, row):
    ours = half_life_seconds(row["HalfLife"])
    info = refs.isotopes.get(z, {}).get(int(row["IsotopeMass"]))
    if ours is None or not info or not info["seconds"]:
        return NO_REFERENCE
    if within_factor(ours, info["seconds"], 3):
        return None
    return f"{describe_seconds(info['seconds'])} ({info.get('source', 'bodr')})"


def check_year(refs, z, row):
    ours = row["Year"].strip()
    ref = refs.elements[z].get("discoveryDate", "").strip()
    if not ref.isdigit():
        return NO_REFERENCE
    if not ours.isdigit():
        # "ancient times", "13th century": known before records; bodr writes 0.
        return None if ref == "0" else ref
    return None if ref != "0" and abs(int(ours) - int(ref)) <= 3 else ref


def check_temperature(name):
    def check(refs, z, row):
        kelvin = refs.scalar(z, name)
        melting, boiling = refs.scalar(z, "meltingpoint"), refs.scalar(z, "boilingpoint")
        sublimes = number(row["BoilingPoint"]) < number(row["MeltingPoint"])
        if not kelvin or (melting and boiling and boiling <= 1.01 * melting and not sublimes):
            # bodr gives some actinides a boiling point no higher than the
            # melting point: no figure to compare with, unless the row too
            # describes a solid that sublimes (arsenic).
            return NO_REFERENCE
        ours = number(row["MeltingPoint" if name == "meltingpoint" else "BoilingPoint"]) + 273.15
        # Both give a tenth of a degree at most, so a stored figure more than
        # a degree away is another edition's figure, or a slip of its digits.
        return None if abs(ours - kelvin) <= 1.0 + 1e-9 else f"{kelvin - 273.15:.1f}"
    return check


def check_crust(refs, z, row):
    mg_per_kg = refs.crust.get(refs.symbol(z))
    ours = number(row["CrustContent"])
    if mg_per_kg is None or ours == 0:
        return NO_REFERENCE
    percent = mg_per_kg / 1e4
    return None if within_factor(ours, percent, 3) else f"{percent:.3g} ({ours / percent:.3g} times)"


CHECKS = [
    ("Mass", check_mass),
    ("Electronegativity", check_electronegativity),
    ("IonizationEnergy", check_ionization),
    ("Density", check_density),
    ("IsotopeMass", check_isotope_mass),
    ("StableIsotopes", check_stable_isotopes),
    ("Isotopes", check_isotopes),
    ("Discoverer", check_discoverer),
    ("HalfLife", check_half_life),
    ("Year", check_year),
    ("MeltingPoint", check_temperature("meltingpoint")),
    ("BoilingPoint", check_temperature("boilingpoint")),
    ("CrustContent", check_crust),
]


def describe_seconds(seconds):
    for unit in ("years", "days", "h", "min"):
        if seconds >= SECONDS[unit]:
            return f"{seconds / SECONDS[unit]:.4g} {unit}"
    return f"{seconds:.4g} s"


def is_missing(text):
    return text.strip() == "-"


def audit(table, refs):
    """Returns (findings, unreferenced): findings are (z, field, stored, reference)."""
    findings, unreferenced = [], []
    for z, row in table.items():
        for field, check in CHECKS:
            if is_missing(row[field]) or (z in GIVEN_ROWS and field != "Discoverer"):
                continue
            if field == "HalfLife" and is_missing(row["IsotopeMass"]):
                continue
            result = check(refs, z, row)
            if result is NO_REFERENCE:
                unreferenced.append((z, field))
            elif result is not None:
                findings.append((z, field, row[field].strip(), result))
    return findings, unreferenced


def read_accepted(path):
    accepted = {}
    for z, field, stored, reason in tsv_rows(path):
        accepted[(int(z), field, stored)] = reason
    return accepted


def report(table, refs, accepted, out=sys.stdout):
    findings, unreferenced = audit(table, refs)
    unexplained = []
    seen = set()
    for field in TOLERANCE:
        rows = [f for f in findings if f[1] == field]
        print(f"{field} (tolerance: {TOLERANCE[field]}): "
              f"{len(rows)} outside", file=out)
        for z, _, stored, reference in rows:
            key = (z, field, stored)
            reason = accepted.get(key)
            seen.add(key)
            mark = "kept" if reason else "WRONG"
            print(f"  {mark:5} {z:3} {table[z]['Symbol']:3} {stored!r}; "
                  f"reference {reference}" + (f"; {reason}" if reason else ""), file=out)
            if not reason:
                unexplained.append(key)
    # An entry whose text the table no longer holds is dead and must go; one
    # the references now find within tolerance (another release of them) is
    # only mentioned.
    stale = []
    for key in sorted(set(accepted) - seen):
        z, field, stored = key
        if table[z][field].strip() != stored:
            stale.append(key)
            print(f"  STALE {z:3} {field} {stored!r}: accepted, but the table holds "
                  f"{table[z][field].strip()!r}", file=out)
        else:
            print(f"note: {z} {field} {stored!r} is accepted but now within tolerance", file=out)
    for line in refs.disagreements:
        print(f"references disagree: {line}", file=out)
    by_field = {}
    for z, field in unreferenced:
        by_field.setdefault(field, []).append(str(z))
    for field, rows in by_field.items():
        print(f"no reference figure for {field}: rows {', '.join(rows)}", file=out)
    return unexplained, stale


# --- the audit's own check ---------------------------------------------------

def faulty_bodr(bodr_dir, scratch):
    """A copy of bodr whose isotope file writes Al-26's and K-40's half-lives
    in years under its seconds unit, as some of its releases do."""
    with open(os.path.join(bodr_dir, "isotopes.xml"), encoding="utf-8") as f:
        text = f.read()
    for nuclide, years in (("Al26", "740000"), ("K40", "1277000000")):
        text, count = re.subn(
            r'(<isotope id="%s".*?<scalar dictRef="bo:halfLife") units="[^"]+">[^<]*<' % nuclide,
            r'\1 units="siUnits:s">%s<' % years, text, count=1, flags=re.S)
        assert count == 1, nuclide
    with open(os.path.join(scratch, "isotopes.xml"), "w", encoding="utf-8") as f:
        f.write(text)
    os.symlink(os.path.join(bodr_dir, "elements.xml"), os.path.join(scratch, "elements.xml"))


def self_test(table, refs, bodr_dir):
    """Plants the kinds of slip the audit is for and expects each reported,
    then plants the references' own unit slip and expects it seen through."""
    plants = [
        (86, "CrustContent", "0.00000000000004          "),  # mg/kg read as per cent
        (47, "HalfLife", "4.13 days                "),       # a digit dropped
        (27, "IsotopeMass", "59 "),                          # the stable isotope
        (29, "MeltingPoint", "1356.6 "),                     # kelvin for degrees Celsius
        (53, "MeltingPoint", "131.5  "),                     # two digits swapped
        (92, "Mass", "23.80289"),                            # decimal point moved
        (78, "Discoverer", "H. Davy" + " " * 43),            # another element's discoverer
    ]
    failures = 0
    for z, field, text in plants:
        planted = {k: dict(v) for k, v in table.items()}
        planted[z][field] = text
        found = {(fz, ff) for fz, ff, _, _ in audit(planted, refs)[0]}
        if (z, field) not in found:
            print(f"self-test: a planted {field} {text.strip()!r} in row {z} went unreported")
            failures += 1

    with tempfile.TemporaryDirectory() as scratch:
        faulty_bodr(bodr_dir, scratch)
        faulty = References(scratch)
    before = set(audit(table, refs)[0])
    after = set(audit(table, faulty)[0])
    seen = " ".join(faulty.disagreements)
    if after != before or "Al-26" not in seen or "K-40" not in seen:
        print("self-test: half-lives bodr writes in years under its seconds unit were not "
              f"taken from the second source: {sorted(after - before)} {faulty.disagreements}")
        failures += 1
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", default=os.path.join(TOP, "data", "ElementData.cpp"))
    parser.add_argument("--accepted", default=os.path.join(HERE, "reference", "audit-accepted.tsv"))
    parser.add_argument("--bodr", default=BODR)
    parser.add_argument("--self-test", action="store_true",
                        help="also plant known slips and check that each is reported")
    args = parser.parse_args()

    table = read_table(args.table)
    try:
        refs = References(args.bodr)
    except MissingReference as missing:
        print(f"SKIP: the reference data is not installed: {missing}. "
              f"Install the Debian packages bodr and python3-periodictable.")
        return SKIP
    unexplained, stale = report(table, refs, read_accepted(args.accepted))
    failures = self_test(table, refs, args.bodr) if args.self_test else 0
    if unexplained or stale or failures:
        print(f"{len(unexplained)} figures outside tolerance and not accepted, "
              f"{len(stale)} stale acceptances, {failures} planted slips missed")
        return 1
    print("every figure is within tolerance or accepted with its reason")
    return 0


if __name__ == "__main__":
    sys.exit(main())
