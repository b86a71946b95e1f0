#!/usr/bin/env python3
"""Process tests of the real kelv-lookup executable.

Each test runs the built program (or, in TestInstalled, the installed one) with a home folder
of its own, so that the user's settings are never read or touched.

usage: test_kelv_lookup.py --kelv-lookup EXE --window-block EXE --index CSV --build-dir DIR
                           [unittest arguments, e.g. TestCommands]
"""

import argparse
import csv
import gzip
import io
import json
import os
import pty
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

ARGS = None
TITLES = ["SNP", "Haplogroup", "Other Names", "rs-number", "Location", "Mutation"]
TIMEOUT = 120

# A small index whose names show the lookup rules: S116 is only an other name, and PF6547
# is an other name of two rows (the first in index order wins).
ALIAS_INDEX = (
    "SNP,Haplogroup,Other Names,rs-number,Location,Mutation\r\n"
    "P312,R1b1a2a1a2,PF6547; S116,rs34276300,22157311,C->A\r\n"
    "L21,R1b1a2a1a2c,\"M529, S145\",rs11799226,15654428,C->G\r\n"
    "Z290,R1b1a2a1a2c1,PF6547,,,\r\n"
    "M269,R1b1a2,,rs9786153,22739367,T->C\r\n"
)


def run(arguments, stdin=None, home=None, executable=None, input_bytes=None, language=None):
    """Runs kelv-lookup, under LANG=language when given; returns (status, stdout text, stderr lines)."""
    env = dict(os.environ)
    if language is not None:
        env["LANG"] = language
    if home is not None:
        env["HOME"] = home
        for variable in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            env.pop(variable, None)
    process = subprocess.run(
        [executable or ARGS.kelv_lookup] + arguments,
        input=input_bytes if input_bytes is not None else (stdin.encode("utf-8") if stdin is not None else b""),
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        env=env,
        timeout=TIMEOUT,
    )
    return process.returncode, process.stdout.decode("utf-8"), process.stderr.decode("utf-8").splitlines()


def write_until_closed(pipe, block):
    """Writes the block to the pipe again and again until its reader goes away."""
    try:
        while True:
            pipe.write(block)
    except (BrokenPipeError, ValueError):
        pass
    finally:
        try:
            pipe.close()
        except BrokenPipeError:
            pass


def lookup(*arguments, **keywords):
    return run(["--index", ARGS.index] + list(arguments), **keywords)


def tsv_rows(text):
    return [line.split("\t") for line in text.splitlines()]


class HomeFolder:
    """A temporary home folder for one run."""

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="kelv-lookup-home.")
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)


class TestCommands(unittest.TestCase):
    def setUp(self):
        self.home_dir = tempfile.mkdtemp(prefix="kelv-lookup-test.")
        # No settings file and no index of the user's are ever in reach.
        os.environ["HOME"] = self.home_dir
        for variable in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            os.environ.pop(variable, None)

    def tearDown(self):
        shutil.rmtree(self.home_dir, ignore_errors=True)

    def write(self, name, text, encoding="utf-8"):
        path = os.path.join(self.home_dir, name)
        with open(path, "w", encoding=encoding, newline="") as file:
            file.write(text)
        return path

    def window_block(self, snp):
        process = subprocess.run([ARGS.window_block, ARGS.index, snp], stdout=subprocess.PIPE, timeout=TIMEOUT,
                                 check=True)
        return process.stdout.decode("utf-8")

    # Downstream lists

    def test_downstream_is_the_window_clipboard_block(self):
        for snp in ("M269", "L21"):
            with self.subTest(snp=snp):
                block = self.window_block(snp)
                self.assertIn("\r\n", block)
                status, out, err = lookup("downstream", snp.lower(), "--format", "tsv")
                self.assertEqual((status, err), (0, []))
                self.assertEqual(out, block.replace("\r\n", "\n"))
                # The default format off a terminal is tsv.
                self.assertEqual(lookup("downstream", snp)[1], out)

    def test_several_names_add_a_name_column(self):
        single = {snp: tsv_rows(lookup("downstream", snp)[1])[1:] for snp in ("M269", "L21")}

        status, out, err = lookup("downstream", "M269", "L21")
        self.assertEqual((status, err), (0, []))
        rows = tsv_rows(out)
        self.assertEqual(rows[0], ["Name"] + TITLES)
        self.assertEqual(rows[1:], [["M269"] + row for row in single["M269"]] + [["L21"] + row for row in single["L21"]])

        status, out, err = lookup("downstream", "--format", "csv", "M269", "L21")
        rows = list(csv.reader(io.StringIO(out)))
        self.assertEqual(rows[0], ["Name"] + TITLES)
        self.assertEqual(len(rows), 1 + len(single["M269"]) + len(single["L21"]))
        self.assertIn(["L21", "L21", "R1b1a2a1a2c", "M529; S145", "rs11799226", "15,654,428", "C->G"], rows)

        status, out, err = lookup("downstream", "--format", "json", "M269", "nosuch", "l21")
        self.assertEqual((status, err), (1, ["nosuch: not found"]))
        lists = json.loads(out)
        self.assertEqual([(entry["name"], entry["snp"], entry["haplogroup"]) for entry in lists],
                         [("M269", "M269", "R1b1a2"), ("l21", "L21", "R1b1a2a1a2c")])
        keys = ["snp", "haplogroup", "otherNames", "rsNumber", "location", "mutation"]
        for entry, snp in zip(lists, ("M269", "L21")):
            self.assertEqual([[row[key] for key in keys] for row in entry["rows"]], single[snp])

    def test_one_name_in_json_is_one_object(self):
        status, out, err = lookup("downstream", "--format=json", "L21")
        self.assertEqual(status, 0)
        entry = json.loads(out)
        self.assertEqual((entry["name"], entry["snp"], entry["haplogroup"]), ("L21", "L21", "R1b1a2a1a2c"))
        self.assertEqual(len(entry["rows"]), len(tsv_rows(lookup("downstream", "L21")[1])) - 1)

    def test_tree_leaves_out_text_prefixes(self):
        # M60 defines B, whose list as the window makes it takes the 656 BT SNPs, which sit
        # above B in the tree.
        plain = [row[1] for row in tsv_rows(lookup("downstream", "M60")[1])[1:]]
        self.assertEqual(len([h for h in plain if h.startswith("BT")]), 656)
        for by_name in ([], ["--by-name"]):
            with self.subTest(by_name=by_name):
                tree = [row[1] for row in tsv_rows(lookup("downstream", "--tree", *by_name, "M60")[1])[1:]]
                self.assertFalse(any(h.startswith("BT") for h in tree))
                self.assertEqual(tree, [h for h in plain if not h.startswith("BT")])

    def test_tree_takes_the_trunk_below(self):
        # P1's subtree holds Q and R, which the names do not place below it.
        status, out, err = lookup("downstream", "--tree", "M45")
        self.assertEqual((status, err), (0, []))
        haplogroups = [row[1] for row in tsv_rows(out)[1:]]
        self.assertEqual(sorted(set(h[0] for h in haplogroups)), ["P", "Q", "R"])
        self.assertIn("R1b1a2", haplogroups)
        self.assertIn("Q (Investigation)", haplogroups)
        by_name = [row[1] for row in tsv_rows(lookup("downstream", "--tree", "--by-name", "M45")[1])[1:]]
        self.assertEqual(sorted(set(by_name)), ["P1"])

    def test_names_on_standard_input(self):
        status, out, err = lookup("downstream", stdin="\r\n  M269 \r\n\r\nL21\r\n")
        self.assertEqual((status, err), (0, []))
        self.assertEqual(out, lookup("downstream", "M269", "L21")[1])

    def test_line_ends_split_names_alike_in_every_command(self):
        for label, data in (("LF", b"M269\nL21\n"), ("CR LF", b"M269\r\nL21\r\n"), ("CR", b"M269\rL21\r")):
            with self.subTest(label):
                status, out, err = lookup("downstream", "--format", "json", input_bytes=data)
                self.assertEqual((status, err), (0, []))
                self.assertEqual([entry["name"] for entry in json.loads(out)], ["M269", "L21"])
                status, out, err = lookup("terminal", "--format", "json", input_bytes=data)
                self.assertEqual((status, err), (0, []))
                self.assertEqual(json.loads(out)["path"], ["M269", "L21"])

    def test_a_list_cut_at_its_limit_says_so(self):
        # 250,100 SNPs of R1b and its branch R1ba: the list of R1b is cut at 249,999 rows.
        lines = ["SNP,Haplogroup,Other Names,rs-number,Location,Mutation"]
        lines += ["S%d,R1b%s,,,," % (i, "a" if i % 2 else "") for i in range(250100)]
        index = self.write("long.csv", "\r\n".join(lines) + "\r\n")
        cut = "S0: list cut at the first 249,999 of 250,100 SNPs downstream, in index order"

        status, out, err = run(["--index", index, "--format", "json", "downstream", "S0", "S1"])
        self.assertEqual((status, err), (0, [cut]))
        self.assertEqual([(entry["name"], entry["truncated"], len(entry["rows"])) for entry in json.loads(out)],
                         [("S0", True, 249999), ("S1", False, 125050)])
        status, out, err = run(["--index", index, "downstream", "S0"])
        self.assertEqual((status, err), (0, [cut]))
        self.assertEqual(len(tsv_rows(out)), 1 + 249999)
        entry = json.loads(run(["--index", index, "--format", "json", "downstream", "S1"])[1])
        self.assertFalse(entry["truncated"])

    def test_other_names(self):
        index = self.write("alias.csv", ALIAS_INDEX)
        status, out, err = run(["--index", index, "downstream", "S116", "pf6547", "S145"])
        self.assertEqual(status, 0)
        self.assertEqual(err, ["S116: other name of P312", "pf6547: other name of P312", "S145: other name of L21"])
        names = [row[0] for row in tsv_rows(out)[1:]]
        self.assertEqual(sorted(set(names)), ["S116", "S145", "pf6547"])

    # Upstream, terminal, find, diff

    def test_upstream_is_the_path_from_the_root(self):
        status, out, err = lookup("upstream", "--format", "table", "M269")
        self.assertEqual((status, err), (0, []))
        self.assertIn("Path: Root (Y-Adam) \u2192 A0-T \u2192 A1 \u2192 A1b \u2192 BT \u2192 CT \u2192 CF \u2192 F "
                      "\u2192 GHIJK \u2192 HIJK \u2192 IJK \u2192 K \u2192 K2 \u2192 K2b \u2192 P \u2192 P1 \u2192 R "
                      "\u2192 R1 \u2192 R1b \u2192 R1b1 \u2192 R1b1a \u2192 R1b1a2\n", out)

        status, out, err = lookup("upstream", "L21")
        self.assertEqual((status, err), (0, []))
        rows = tsv_rows(out)
        self.assertEqual(rows[0], TITLES)
        haplogroups = [row[1] for row in rows[1:]]
        levels = ["A0-T", "A1", "A1b", "BT", "CT", "CF", "F", "GHIJK", "HIJK", "IJK", "K", "K2", "K2b", "P", "P1",
                  "R", "R1", "R1b", "R1b1", "R1b1a", "R1b1a2", "R1b1a2a", "R1b1a2a1", "R1b1a2a1a", "R1b1a2a1a2",
                  "R1b1a2a1a2c"]
        self.assertEqual(haplogroups, sorted(haplogroups, key=levels.index))
        self.assertEqual(haplogroups[0], "A0-T")
        self.assertIn("M168", [row[0] for row in rows if row[1] == "CT"])
        self.assertIn(["M269", "R1b1a2", "", "rs9786153", "22,739,367", "T->C"], rows)
        self.assertEqual(rows[-1][1], "R1b1a2a1a2c")

        entry = json.loads(lookup("upstream", "--format", "json", "S145")[1])
        self.assertEqual((entry["name"], entry["snp"]), ("S145", "S145"))
        self.assertEqual([row["haplogroup"] for row in entry["rows"]], haplogroups)
        self.assertEqual(entry["path"], ["Root (Y-Adam)"] + [h for h in levels if h in entry["path"]])
        self.assertEqual(entry["path"][-1], "R1b1a2a1a2c")
        self.assertEqual(entry["skippedLevels"], [level for level in levels if level not in entry["path"]])
        self.assertEqual(entry["index"]["file"], os.path.basename(ARGS.index))

    def test_upstream_by_name_reads_the_levels_of_the_name(self):
        status, out, err = lookup("upstream", "--by-name", "L21")
        self.assertEqual((status, err), (0, []))
        haplogroups = [row[1] for row in tsv_rows(out)[1:]]
        levels = ["R", "R1", "R1b", "R1b1", "R1b1a", "R1b1a2", "R1b1a2a", "R1b1a2a1", "R1b1a2a1a",
                  "R1b1a2a1a2", "R1b1a2a1a2c"]
        self.assertEqual(sorted(set(haplogroups), key=levels.index), [h for h in levels if h in haplogroups])
        self.assertEqual(haplogroups, sorted(haplogroups, key=levels.index))
        self.assertEqual(haplogroups[0], "R")
        entry = json.loads(lookup("upstream", "--by-name", "--format", "json", "L21")[1])
        self.assertNotIn("path", entry)
        self.assertIsNone(entry["index"]["trunk"])

    def test_terminal(self):
        backbone_and_r1b = "M168+ M89+ M9+ M45+ M207+ M173+ M343+ M269+ L23+ L51+ P312+ L21+ DF13+"
        status, out, err = lookup("terminal", "--format", "json", stdin=backbone_and_r1b)
        self.assertEqual((status, err), (0, []))
        report = json.loads(out)
        self.assertEqual(report["terminal"], "R1b1a2a1a2c1")
        self.assertIn("DF13", report["snps"])
        self.assertEqual(report["path"], [name.rstrip("+") for name in backbone_and_r1b.split()])
        self.assertEqual((report["conflicts"], report["ambiguous"], report["unplaced"]), ([], [], []))

        results = "M269+, P312 + L21\nU106-\nP311-  M9+\nA19+\nNOSUCH-\n"
        status, out, err = lookup("terminal", "--format", "json", stdin=results)
        self.assertEqual((status, err), (1, ["NOSUCH: not found"]))
        report = json.loads(out)
        self.assertEqual(report["terminal"], "R1b1a2a1a2c")
        self.assertIn("M529", report["snps"])
        # M9 defines K, on R's path through the trunk; P311 is negative on the path; A19 is
        # filed under "R1b (Investigation)".
        self.assertEqual(report["path"], ["M9", "M269", "P312", "L21"])
        self.assertEqual(report["conflicts"], ["P311"])
        self.assertEqual(report["unknown"], ["NOSUCH"])
        self.assertEqual(report["unplaced"], ["A19"])

        path = self.write("results.txt", "M269 P312+ U106+\n")
        status, out, err = lookup("terminal", "--format", "csv", path)
        self.assertEqual(status, 0)
        self.assertEqual(err, ["the results fit R1b1a2a1a1 and R1b1a2a1a2 alike"])
        rows = list(csv.reader(io.StringIO(out)))
        self.assertEqual(rows[0], ["kind", "name", "result", "haplogroup"])
        self.assertEqual(rows[1:3], [["ambiguous", "R1b1a2a1a1", "", "R1b1a2a1a1"],
                                     ["ambiguous", "R1b1a2a1a2", "", "R1b1a2a1a2"]])
        self.assertNotIn("terminal", [row[0] for row in rows])

    def test_terminal_by_name(self):
        results = "M269+, P312 + L21\nU106-\nP311-  M9+\nNOSUCH-\n"
        status, out, err = lookup("terminal", "--by-name", "--format", "json", stdin=results)
        self.assertEqual((status, err), (1, ["NOSUCH: not found"]))
        report = json.loads(out)
        self.assertEqual(report["terminal"], "R1b1a2a1a2c")
        self.assertEqual(report["path"], ["M269", "P312", "L21"])
        # K, the haplogroup of M9, is not a beginning of R1b1a2a1a2c: the names do not show
        # that R descends from K.
        self.assertEqual(report["conflicts"], ["P311", "M9"])

        path = self.write("results.txt", "M269 P312+ U106+\n")
        status, out, err = lookup("terminal", "--by-name", "--format", "csv", path)
        self.assertEqual(status, 0)
        rows = list(csv.reader(io.StringIO(out)))
        # P312 and U106 have as many positives at or above them, and as many levels: the
        # first in code-unit order wins.
        self.assertEqual(rows[1], ["terminal", "R1b1a2a1a1", "", "R1b1a2a1a1"])
        self.assertIn(["conflict", "P312", "+", "R1b1a2a1a2"], rows)

    def test_each_run_tells_which_index_and_trunk_it_read(self):
        folder = os.path.join(self.home_dir, "indexes")
        os.makedirs(folder)
        index = os.path.join(folder, "2019.csv")
        with open(index, "w", newline="") as file:
            file.write(ALIAS_INDEX)
        os.utime(index, (1700000000, 1700000000))
        trunk_beside = os.path.join(folder, "2019.trunk.tsv")
        cases = [
            (None, "Tree trunk of ISOGG's tree of 2015 (bundled)."),
            ("haplogroup\tparent\nR\tRoot\n", "Tree trunk from 2019.trunk.tsv."),
            ("R\tRoot\n", "The tree follows the haplogroup names alone: 2019.trunk.tsv cannot be read (line 1: "
                           "not the title line \"haplogroup<TAB>parent\")."),
        ]
        for trunk, note in cases:
            with self.subTest(trunk=trunk):
                if trunk is not None:
                    with open(trunk_beside, "w") as file:
                        file.write(trunk)
                status, out, err = run(["--index", index, "--verbose", "upstream", "L21"])
                self.assertEqual(status, 0)
                self.assertEqual(err, ["kelv-lookup: index 2019.csv of 2023-11-14", "kelv-lookup: " + note])
                status, out, err = run(["--index", index, "--format", "json", "terminal"], stdin="L21+")
                self.assertEqual((status, err), (0, []))
                self.assertEqual(json.loads(out)["index"], {"file": "2019.csv", "date": "2023-11-14", "trunk": note})
        status, out, err = run(["--index", index, "-v", "find", "L21"])
        self.assertEqual((status, err), (0, ["kelv-lookup: index 2019.csv of 2023-11-14"]))
        status, out, err = run(["--index", index, "--verbose", "upstream", "--by-name", "L21"])
        self.assertEqual(err[1], "kelv-lookup: The tree follows the haplogroup names alone (--by-name).")

    def test_find_stops_at_each_row_once_in_index_order(self):
        index = self.write("find.csv", "SNP,Haplogroup,Other Names,rs-number,Location,Mutation\r\n"
                                       "A1,R1b,L21x,,,\r\n"
                                       "L21,R1b1,l21y,,,\r\n"
                                       "B2,Q,,,,\r\n"
                                       "C3,R,,,,L21\r\n")
        status, out, err = run(["--index", index, "find", "l21"])
        self.assertEqual((status, err), (0, []))
        self.assertEqual([row[0] for row in tsv_rows(out)[1:]], ["A1", "L21", "C3"])
        report = json.loads(run(["--index", index, "--format", "json", "find", "l21"])[1])
        self.assertEqual(report["text"], "l21")
        self.assertEqual([row["snp"] for row in report["rows"]], ["A1", "L21", "C3"])
        self.assertEqual(run(["--index", index, "find", "M999"])[:3], (1, "", ["M999 not found"]))

    def test_diff(self):
        with open(ARGS.index, encoding="utf-8-sig", newline="") as file:
            lines = file.read().split("\r\n")
        removed = lines[100].split(",")
        moved = lines[200].split(",")
        lines[200] = ",".join([moved[0], "Q9"] + moved[2:])
        del lines[100]
        lines.insert(300, "NEW1,A1b,,,,")
        newer = self.write("newer.csv", "\r\n".join(lines), encoding="utf-8-sig")

        status, out, err = run(["diff", ARGS.index, newer])
        self.assertEqual((status, err), (0, []))
        self.assertEqual(tsv_rows(out), [["change", "snp", "old haplogroup", "new haplogroup"],
                                         ["added", "NEW1", "", "A1b"],
                                         ["removed", removed[0], removed[1], ""],
                                         ["moved", moved[0], moved[1], "Q9"]])
        report = json.loads(run(["--format", "json", "diff", ARGS.index, newer])[1])
        self.assertEqual(report, {"added": [{"snp": "NEW1", "haplogroup": "A1b"}],
                                  "removed": [{"snp": removed[0], "haplogroup": removed[1]}],
                                  "moved": [{"snp": moved[0], "oldHaplogroup": moved[1], "newHaplogroup": "Q9"}]})

    # Statuses, formats, bad input

    def test_exit_statuses(self):
        cases = [
            (["downstream", "M269"], 0),
            (["downstream", "M269", "NOSUCH"], 1),
            (["upstream", "NOSUCH"], 1),
            (["find", "M999"], 1),
            ([], 2),
            (["bogus"], 2),
            (["downstream", "--bogus", "M269"], 2),
            (["--format", "xml", "downstream", "M269"], 2),
            (["upstream"], 2),
            (["upstream", "M269", "L21"], 2),
            (["find", ""], 2),
            (["downstream", "  "], 2),
            (["upstream", "--tree", "M269"], 2),
            (["downstream", "--by-name", "M269"], 2),
            (["find", "--by-name", "M269"], 2),
            (["--verbose", "diff", ARGS.index, ARGS.index], 2),
            (["diff", ARGS.index], 2),
        ]
        for arguments, expected in cases:
            with self.subTest(arguments=arguments):
                status, out, err = lookup(*arguments)
                self.assertEqual(status, expected)
                self.assertTrue(err if expected else not err)
        status, out, err = run(["--index", os.path.join(self.home_dir, "missing.csv"), "downstream", "M269"])
        self.assertEqual((status, out), (2, ""))
        self.assertEqual(len(err), 1)
        self.assertIn("Cannot open file", err[0])

    def test_bad_input_gives_one_line(self):
        os.mkdir(os.path.join(self.home_dir, "folder"))
        empty_index = self.write("empty.csv", "")
        cases = [
            ("binary data on standard input", ["downstream"], bytes(range(256)) * 64, 2),
            ("binary without NUL", ["terminal"], bytes(range(1, 256)) * 16, 2),
            ("binary after a UTF-16 mark", ["terminal"], b"\xff\xfe" + bytes(range(1, 256)) * 16, 2),
            ("a name of 10,000 characters", ["downstream", "M" * 10000], b"", 1),
            ("an empty list", ["terminal"], b" \n\n ,", 2),
            ("no names on standard input", ["downstream"], b"\n \n", 2),
            ("a sign without a name", ["terminal"], b"- M269", 2),
            ("an unreadable list file", ["terminal", os.path.join(self.home_dir, "nowhere.txt")], b"", 2),
            ("a folder as the list", ["terminal", os.path.join(self.home_dir, "folder")], b"", 2),
        ]
        for label, arguments, data, expected in cases:
            with self.subTest(label):
                status, out, err = lookup(*arguments, input_bytes=data)
                self.assertEqual((status, out), (expected, ""))
                self.assertEqual(len(err), 1, err)
                self.assertLess(len(err[0]), 200)
        fifo = os.path.join(self.home_dir, "fifo.csv")
        os.mkfifo(fifo)
        for label, index in (("a folder as the index", self.home_dir), ("an empty index", empty_index),
                             ("a named pipe as the index, which nobody writes", fifo)):
            with self.subTest(label):
                status, out, err = run(["--index", index, "downstream", "M269"])
                self.assertEqual((status, out, len(err)), (2, "", 1))
                self.assertIn(index, err[0])
        status, out, err = run(["diff", ARGS.index, empty_index])
        self.assertEqual((status, out), (2, ""))
        self.assertEqual(err, ['kelv-lookup: Cannot open file "%s". File is empty' % empty_index])
        with open("/dev/zero", "rb") as zeros:
            process = subprocess.run([ARGS.kelv_lookup, "--index", ARGS.index, "downstream"], stdin=zeros,
                                     capture_output=True, timeout=TIMEOUT)
        self.assertEqual(process.returncode, 2)
        self.assertEqual(len(process.stderr.splitlines()), 1)

    def test_messages_stay_english_in_every_language(self):
        # Scripts parse the messages: the window's catalogues never reach kelv-lookup.
        empty_index = self.write("empty.csv", "")
        for language in ("de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "nl_NL.UTF-8"):
            with self.subTest(language):
                status, out, err = run(["diff", ARGS.index, empty_index], language=language)
                self.assertEqual((status, out), (2, ""))
                self.assertEqual(err, ['kelv-lookup: Cannot open file "%s". File is empty' % empty_index])

    def test_endless_non_utf8_input_is_not_text(self):
        # Latin-1 names without end: refused as not text at once, not read up to the size
        # limit and refused as too large.
        for command in ("downstream", "terminal"):
            with self.subTest(command=command):
                process = subprocess.Popen([ARGS.kelv_lookup, "--index", ARGS.index, command],
                                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                writer = threading.Thread(target=write_until_closed, args=(process.stdin, b"\xe9t\xe9 M269\n" * 4096))
                writer.start()
                err = process.stderr.read()
                out = process.stdout.read()
                process.wait(timeout=TIMEOUT)
                writer.join(timeout=TIMEOUT)
                process.stderr.close()
                process.stdout.close()
                self.assertEqual((process.returncode, out), (2, b""))
                self.assertEqual(err.decode("utf-8").splitlines(),
                                 ["kelv-lookup: standard input is not a text of names"])

    def test_closed_pipe_ends_quietly(self):
        process = subprocess.Popen([ARGS.kelv_lookup, "--index", ARGS.index, "--format", "json", "find", "1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        first = process.stdout.readline()
        process.stdout.close()
        status = process.wait(timeout=TIMEOUT)
        err = process.stderr.read()
        process.stderr.close()
        self.assertTrue(first.startswith(b"{"))
        self.assertEqual(status, 0)
        self.assertEqual(err, b"")

    def test_table_on_a_terminal(self):
        primary, secondary = pty.openpty()
        process = subprocess.Popen([ARGS.kelv_lookup, "--index", ARGS.index, "downstream", "L21"],
                                   stdout=secondary, stderr=subprocess.PIPE)
        os.close(secondary)
        chunks = []
        while True:
            try:
                chunk = os.read(primary, 65536)
            except OSError:  # the terminal is gone once the program has ended
                break
            if not chunk:
                break
            chunks.append(chunk)
        os.close(primary)
        process.wait(timeout=TIMEOUT)
        process.stderr.close()
        self.assertEqual(process.returncode, 0)
        lines = b"".join(chunks).decode("utf-8").splitlines()
        self.assertTrue(lines[0].startswith("L21 (R1b1a2a1a2c): "))
        self.assertTrue(lines[1].startswith("SNP "))
        self.assertTrue(set(lines[2]) <= {"-", " "})
        self.assertNotIn("\t", "".join(lines))
        self.assertEqual(lookup("downstream", "--format", "table", "L21")[1].splitlines(), lines)

    def test_help(self):
        status, out, err = run(["--help"])
        self.assertEqual((status, err), (0, []))
        for command in ("downstream", "upstream", "terminal", "find", "diff"):
            self.assertIn(command, out)
            with self.subTest(command=command):
                status, text, err = run([command, "--help"])
                self.assertEqual((status, err), (0, []))
                self.assertTrue(text.startswith("Usage: kelv-lookup " + command))
                self.assertIn("Example:\n  ", text)
                self.assertEqual(run(["--help", command])[1], text)

    # The index the window would load

    def put_index(self, folder, name):
        """Copies the test index into a new folder of the home, under the name given."""
        path = os.path.join(self.home_dir, folder)
        os.mkdir(path)
        shutil.copy(ARGS.index, os.path.join(path, name))
        return path

    def settings_path(self):
        """The settings file in the home, its folder made."""
        config = os.path.join(self.home_dir, ".config", "Dunmarrow", "KELV")
        os.makedirs(config)
        return os.path.join(config, "kelv.ini")

    def test_index_from_the_settings_file_which_is_only_read(self):
        folder = self.put_index("indexes", "isogg.csv")
        settings = self.settings_path()
        text = "[Folders]\nDownloadDir=%s\nSNPFileName=isogg.csv\n[Settings]\nWordWrap=1\n" % folder
        with open(settings, "w") as file:
            file.write(text)
        os.utime(settings, (1000000000, 1000000000))

        status, out, err = run(["downstream", "M269"], home=self.home_dir)
        self.assertEqual((status, err), (0, []))
        # WordWrap in the settings spaces out the mutations, as the window's load does.
        self.assertIn("T -> C", out)
        with open(settings) as file:
            self.assertEqual(file.read(), text)
        self.assertEqual(os.stat(settings).st_mtime, 1000000000)
        self.assertEqual(sorted(os.listdir(os.path.dirname(settings))), ["kelv.ini"])

    def test_default_index_in_downloads_creates_nothing(self):
        downloads = self.put_index("Downloads", "SNP-Index.csv")

        status, out, err = run(["upstream", "M269"], home=self.home_dir)
        self.assertEqual((status, err), (0, []))
        self.assertEqual(sorted(os.listdir(self.home_dir)), ["Downloads"])

        os.remove(os.path.join(downloads, "SNP-Index.csv"))
        status, out, err = run(["upstream", "M269"], home=self.home_dir)
        self.assertEqual(status, 2)
        self.assertEqual(len(err), 1)
        self.assertIn(os.path.join(downloads, "SNP-Index.csv"), err[0])

    def test_settings_file_not_read_is_reported_and_defaults_used(self):
        self.put_index("Downloads", "SNP-Index.csv")
        settings = self.settings_path()
        # The settings would name a missing index; refused, they name nothing.
        large = "[Folders]\nSNPFileName=missing.csv\n" + "; padding\n" * 120000
        for label, reason in (("a named pipe, which nobody writes", "It is a named pipe"),
                              ("larger than 1 MB", "It is larger than 1 MB")):
            with self.subTest(label):
                if os.path.exists(settings):
                    os.remove(settings)
                if reason.endswith("pipe"):
                    os.mkfifo(settings)
                else:
                    with open(settings, "w") as file:
                        file.write(large)
                status, out, err = run(["upstream", "M269"], home=self.home_dir)
                self.assertEqual(status, 0)
                self.assertIn("M269", out)
                self.assertEqual(err, ["kelv-lookup: Settings file \"%s\" not read. %s. The default settings are used."
                                       % (settings, reason)])


class TestInstalled(unittest.TestCase):
    """The tool and its manual page installed by CMake into a prefix of their own."""

    def test_installed_tool_runs_every_command(self):
        with HomeFolder() as prefix:
            subprocess.run(["cmake", "--install", ARGS.build_dir, "--prefix", prefix, "--component", "kelv-lookup"],
                           check=True, stdout=subprocess.DEVNULL, timeout=TIMEOUT)
            executable = os.path.join(prefix, "bin", "kelv-lookup")
            self.assertTrue(os.access(executable, os.X_OK))
            with gzip.open(os.path.join(prefix, "share", "man", "man1", "kelv-lookup.1.gz"), "rt") as page:
                self.assertTrue(page.read().startswith(".TH KELV-LOOKUP 1"))
            index = ["--index", ARGS.index]
            cases = [
                (index + ["downstream", "M269"], None),
                (index + ["upstream", "L21"], None),
                (index + ["terminal"], "M269+ L21+"),
                (index + ["find", "PF66"], None),
                (["diff", ARGS.index, ARGS.index], None),
            ]
            for arguments, stdin in cases:
                with self.subTest(arguments=arguments):
                    status, out, err = run(arguments, stdin=stdin, executable=executable, home=prefix)
                    self.assertEqual((status, err), (0, []))
                    self.assertTrue(out)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--kelv-lookup", required=True)
    parser.add_argument("--window-block", required=True)
    parser.add_argument("--index", required=True)
    parser.add_argument("--build-dir", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
