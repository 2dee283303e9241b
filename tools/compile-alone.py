#!/usr/bin/env python3
"""Compiles on its own, syntax only, each source file that a build compiles
in a batch (the unity build) or with precompiled headers, with the flags of
its target and without either:

    tools/compile-alone.py [build dir (build/test)] [--jobs N] [--all]

A batch hands each file what the files before it include, and the
precompiled headers hand every file Qt's, GoogleTest's and the standard
library's headers: a file that uses a header it does not include builds all
the same there, and stops the build file by file (-DTESSEL_UNITY=OFF). A
file compiled alone stops here the same way.

Compiling every file alone parses the headers once a file where the batches
parse them once a batch: some 2,300 processor-seconds, twice the whole
build's. So by default only the files that may lean on their batch are
compiled (some 35 of 450): a file is read for the names it uses, and it is
compiled alone when one of them is declared only in a file that comes before
it in its batch, or in a header that those files or the precompiled headers
include and it does not; or when it names a class of Qt or of this project
that only such a header defines. The includes are read from the files
themselves, every branch of an #if taken, and the declarations loosely: a
reading that takes a name for declared where it is not can only leave out a
file that should have been compiled, never fail one that compiles. --all
compiles every file.

It reads the build's compile_commands.json and the batches' sources, so it
runs once the build has made its moc output (the window tests include it).
A file checked is checked again only once it, or a header it includes, has
changed (<build dir>/compile-alone/). Every file that fails is told with the
compiler's messages, and the script ends with 1.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))

KEYWORDS = frozenset(
    """alignas alignof and and_eq asm auto bitand bitor bool break case catch char
    char8_t char16_t char32_t class compl concept const consteval constexpr constinit
    const_cast continue co_await co_return co_yield decltype default delete do double
    dynamic_cast else enum explicit export extern false final float for friend goto if
    inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq
    override private protected public register reinterpret_cast requires return short
    signed sizeof static static_assert static_cast struct switch template this
    thread_local throw true try typedef typeid typename union unsigned using virtual void
    volatile wchar_t while xor xor_eq""".split()
)

# Comments, string and character literals (raw strings are rare here and
# read as ordinary ones).
NOISE = re.compile(
    r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'", re.S
)
INCLUDE = re.compile(r"^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"\n]+)[>\"]", re.M)
DIRECTIVE = re.compile(r"^[ \t]*#[^\n]*(?:\\\n[^\n]*)*", re.M)
DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)", re.M)
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
# What a file declares, read loosely: the names of classes, enums and
# namespaces, enumerators, aliases, and every name that follows a type
# (functions, members, variables and parameters alike).
TAGGED = re.compile(r"\b(?:class|struct|union|namespace|concept)\s+(?:\w+_EXPORT\s+)?(\w+)")
# A class defined, not only declared: its name before its bases or body.
DEFINED = re.compile(r"\b(?:class|struct|union)\s+(?:\w+_EXPORT\s+)?(\w+)\s*(?:final\s*)?[:{]")
ENUM = re.compile(r"\benum\s+(?:class\s+|struct\s+)?(?:(\w+)\s*)?(?::[^{;]*)?(?:\{([^}]*)\})?")
ALIAS = re.compile(r"\busing\s+(\w+)\s*=")
TYPEDEF = re.compile(r"\btypedef\b([^;]*);")
NOT_TYPES = (
    "return|else|case|new|delete|throw|co_return|co_yield|co_await|goto|typename"
    "|using|namespace|sizeof|alignof|decltype|not|and|or|operator"
)
DECLARATOR = re.compile(
    r"(?:\b(?!(?:" + NOT_TYPES + r")\b)[A-Za-z_]\w*|(?<!-)>)"
    r"[\s*&]+(\w+)\s*(?=[(=;,){\[:])"
)


# Further names a declaration gives: after a class's body (`} rows[] = {`),
# after a comma (`int a, b;`) and in a structured binding (`auto &[a, b]`).
AFTER_BODY = re.compile(r"\}\s*(\w+)\s*(?=[\[{=;,(])")
AFTER_COMMA = re.compile(r",\s*[*&]*\s*(\w+)\s*(?=[=;,\[{])")
BINDING = re.compile(r"\bauto\s*(?:const\s*)?[&*]*\s*\[([^\]]*)\]")
# Variables Qt Test's data tables declare.
FETCHED = re.compile(r"\bQFETCH\s*\(\s*[^,]+,\s*(\w+)\s*\)")
# The classes of Qt and of this project, by their names (QWidget, CTestObject).
CLASS_NAME = re.compile(r"^[QC][A-Z]")


class Source:
    """A file read once: its includes, the names it declares and the names it uses.
    The declarations are read in this project's files and Qt's; a file of the
    standard library or the system counts as declaring every name it holds."""

    def __init__(self, path, whole):
        try:
            with open(path, encoding="latin-1") as f:
                text = f.read()
        except OSError:
            text = ""
        self.includes = INCLUDE.findall(text)
        declared = set(DEFINE.findall(text))
        code = DIRECTIVE.sub(" ", NOISE.sub(" ", text))
        declared.update(TAGGED.findall(code))
        self.defined = frozenset(DEFINED.findall(code))
        for name, body in ENUM.findall(code):
            if name:
                declared.add(name)
            for item in body.split(","):
                m = IDENTIFIER.match(item.strip())
                if m:
                    declared.add(m.group(0))
        declared.update(ALIAS.findall(code))
        for statement in TYPEDEF.findall(code):
            names = IDENTIFIER.findall(statement)
            if names:
                declared.add(names[-1])
        declared.update(FETCHED.findall(code))
        declared.update(AFTER_BODY.findall(code))
        declared.update(AFTER_COMMA.findall(code))
        for names in BINDING.findall(code):
            declared.update(IDENTIFIER.findall(names))
        used = set(IDENTIFIER.findall(code))
        declared.update(DECLARATOR.findall(code) if whole else used)
        self.declared = frozenset(declared - KEYWORDS)
        self.used = frozenset(used - KEYWORDS)


class Reader:
    """Files, their includes resolved as the compiler resolves them, and who declares what."""

    def __init__(self, system_dirs):
        self.system_dirs = system_dirs
        self.sources = {}
        self.resolved = {}
        self.edges = {}
        self.closures = {}
        self.declaring = {}
        self.defining = {}

    def source(self, path):
        s = self.sources.get(path)
        if s is None:
            s = self.sources[path] = Source(path, path.startswith(ROOT + os.sep) or "/qt6/" in path)
            for name in s.declared:
                self.declaring.setdefault(name, set()).add(path)
            for name in s.defined:
                self.defining.setdefault(name, set()).add(path)
        return s

    def resolve(self, kind, name, current, search):
        here = os.path.dirname(current) if kind == '"' else None
        key = (here, kind == '"', name, search)
        found = self.resolved.get(key, False)
        if found is False:
            quote_dirs, dirs = search
            candidates = ([here] + list(quote_dirs) if here else []) + list(dirs)
            found = None
            for d in candidates:
                p = os.path.join(d, name)
                if os.path.isfile(p):
                    found = os.path.realpath(p)
                    break
            self.resolved[key] = found
        return found

    def included(self, path, search):
        """The headers `path` includes itself."""
        key = (path, search)
        found = self.edges.get(key)
        if found is None:
            found = self.edges[key] = [
                h
                for h in (self.resolve(kind, name, path, search) for kind, name in self.source(path).includes)
                if h
            ]
        return found

    def closure(self, path, quote_dirs, dirs):
        """Every header `path` includes, directly or not."""
        search = (tuple(quote_dirs), tuple(dirs))
        key = (path, search)
        found = self.closures.get(key)
        if found is not None:
            return found
        found = set()
        stack = [path]
        while stack:
            for header in self.included(stack.pop(), search):
                if header not in found:
                    found.add(header)
                    stack.append(header)
        found = frozenset(found)
        self.closures[key] = found
        return found


def system_include_dirs(compiler):
    out = subprocess.run(
        [compiler, "-xc++", "-E", "-v", "-"], input="", capture_output=True, text=True
    ).stderr
    dirs, inside = [], False
    for line in out.splitlines():
        if line.startswith("#include <...> search starts here:"):
            inside = True
        elif line.startswith("End of search list."):
            break
        elif inside:
            dirs.append(os.path.realpath(line.strip()))
    return dirs


class Check:
    """One source file to compile alone, with what it sees in its batch."""

    def __init__(self, source, program, flags, pch, before):
        self.source = source
        self.program = program
        self.flags = flags
        self.pch = pch
        self.before = before


def read_checks(build):
    """The files the build compiles in a batch or with precompiled headers."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    build_real = os.path.realpath(build) + os.sep
    checks = []
    for entry in entries:
        words = shlex.split(entry["command"])
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        unity = re.search(r"/Unity/unity_\d+_cxx\.cxx$", source) is not None
        pch = None
        flags = []
        i = 1
        while i < len(words):
            w = words[i]
            if w in ("-o", "-c", "-MF", "-MT", "-MQ"):
                i += 2
                continue
            if w in ("-MD", "-MMD", "-Winvalid-pch"):
                i += 1
                continue
            if w == "-include" and words[i + 1].endswith("cmake_pch.hxx"):
                pch = words[i + 1]
                i += 2
                continue
            flags.append(w)
            i += 1
        # The build compiles every other file alone already, as it stands.
        if not unity and (pch is None or source.startswith(build_real)):
            continue
        if unity:
            with open(source) as f:
                members = re.findall(r'^#include "([^"]+)"', f.read(), re.M)
        else:
            members = [source]
        for k, member in enumerate(members):
            checks.append(Check(os.path.realpath(member), words[0], flags, pch, members[:k]))
    return checks


def search_dirs(flags):
    quote, normal, system = [], [], []
    i = 0
    while i < len(flags):
        w = flags[i]
        for option, into in (("-iquote", quote), ("-I", normal), ("-isystem", system)):
            if w == option:
                into.append(os.path.realpath(flags[i + 1]))
                i += 1
                break
            if w.startswith(option) and len(w) > len(option) and option != "-isystem":
                into.append(os.path.realpath(w[len(option):]))
                break
        i += 1
    return quote, normal + system


def leans_on_its_batch(check, reader):
    """A name the file uses that only a header of its batch or of the
    precompiled headers declares, or None."""
    quote, dirs = search_dirs(check.flags)
    dirs = dirs + reader.system_dirs
    own = reader.closure(check.source, quote, dirs)
    seen = set()
    if check.pch:
        seen |= reader.closure(check.pch, quote, dirs)
    for other in check.before:
        other = os.path.realpath(other)
        # What the files before it declare, and what they include.
        seen.add(other)
        seen |= reader.closure(other, quote, dirs)
    extra = seen - own
    if not extra:
        return None
    source = reader.source(check.source)
    for name in sorted(source.used - source.declared):
        declaring = reader.declaring.get(name, ())
        if any(h in extra for h in declaring) and not any(h in own for h in declaring):
            return name
        # A class the file's own headers only declare, and its batch defines:
        # what the file does with it may need the definition.
        if not CLASS_NAME.match(name):
            continue
        defining = reader.defining.get(name, ())
        if any(h in extra for h in defining) and not any(h in own for h in defining):
            return name
    return None


def rsp_quote(word):
    return '"' + word.replace("\\", "\\\\").replace('"', '\\"') + '"'


def ninja_escape(text):
    return text.replace("$", "$$").replace(" ", "$ ").replace(":", "$:")


def main():
    parser = argparse.ArgumentParser(
        description="Compile each batched source file on its own, syntax only."
    )
    parser.add_argument("build", nargs="?", default="build/test")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--all", action="store_true", help="compile every batched file alone")
    parser.add_argument("--list", action="store_true", help="name the files chosen, compile none")
    args = parser.parse_args()
    build = os.path.join(ROOT, args.build) if not os.path.isabs(args.build) else args.build
    if not os.path.isfile(os.path.join(build, "compile_commands.json")):
        print(f"No compile_commands.json in {args.build}: configure and build it first")
        return 2
    checks = read_checks(build)
    if not checks:
        print(f"{args.build} compiles no file in a batch or with precompiled headers")
        return 0
    if args.all:
        chosen = [(c, None) for c in checks]
        print(f"Compiling every one of {len(checks)} batched files alone, syntax only...")
    else:
        reader = Reader(system_include_dirs(checks[0].program))
        chosen = []
        for c in checks:
            name = leans_on_its_batch(c, reader)
            if name:
                chosen.append((c, name))
        print(
            f"{len(chosen)} of {len(checks)} batched files use a name that only their batch "
            "or the precompiled headers declare; compiling them alone, syntax only..."
        )
        for c, name in chosen:
            print(f"  {os.path.relpath(c.source, ROOT)} ({name})")

    if args.list:
        return 0
    out = os.path.join(build, "compile-alone")
    os.makedirs(os.path.join(out, "flags"), exist_ok=True)
    flag_files = {}
    lines = [
        "# Written by tools/compile-alone.py",
        "rule alone",
        "  command = $program @$flags -fsyntax-only -MD -MF $out.d -MT $out $in && touch $out",
        "  depfile = $out.d",
        "  deps = gcc",
        "  description = Compiling alone $in",
    ]
    for c, _ in chosen:
        key = (c.program, tuple(c.flags))
        rsp = flag_files.get(key)
        if rsp is None:
            rsp = flag_files[key] = f"flags/{len(flag_files)}.rsp"
            text = " ".join(rsp_quote(w) for w in c.flags) + "\n"
            path = os.path.join(out, rsp)
            # Written only when it changes: a check runs again when its flags do.
            try:
                with open(path) as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                with open(path, "w") as f:
                    f.write(text)
        stamp = "checked/" + os.path.relpath(c.source, ROOT)
        lines.append(f"build {ninja_escape(stamp)}: alone {ninja_escape(c.source)} | {rsp}")
        lines.append(f"  program = {c.program}")
        lines.append(f"  flags = {rsp}")
    lines.append("build all: phony " + " ".join(
        ninja_escape("checked/" + os.path.relpath(c.source, ROOT)) for c, _ in chosen))
    lines.append("default all")
    with open(os.path.join(out, "build.ninja"), "w") as f:
        f.write("\n".join(lines) + "\n")
    sys.stdout.flush()
    if subprocess.run(["ninja", "-C", out, "-k", "0", "-j", str(args.jobs)]).returncode != 0:
        print("These files do not compile alone (the compiler's messages above):")
        for c, _ in chosen:
            if not os.path.exists(os.path.join(out, "checked", os.path.relpath(c.source, ROOT))):
                print("  " + os.path.relpath(c.source, ROOT))
        return 1
    print(f"Every one of {len(chosen)} files compiles alone.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
