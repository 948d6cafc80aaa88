#!/usr/bin/env python3
"""Every serialisable member of a component or record is in its field list.

A member left out of Fields() is reset to its default in every template and pool copy, so this
reads the headers and, for each class that is a component (BALTRIX_COMPONENT) or lists fields,
names every data member its Fields() body never mentions. Members that are the running game's
state, not data, are exempt: those ending in '_' (private state), static or constexpr members, and
members marked with a `// not a field: why` comment on their line or the line above.

Usage: check-field-lists.py SOURCE_ROOT   (exit 1 and one line a member when something is missing)
"""
import pathlib
import re
import sys

FOLDERS = ('app', 'data', 'flow', 'foundation', 'gameplay', 'platform', 'services', 'ui')
EXEMPT_MARK = 'not a field'
CLASS_HEAD = re.compile(r'\b(class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(:[^;{]*)?\{')
IDENT = re.compile(r'[A-Za-z_]\w*')
NOT_MEMBERS = re.compile(r'^(using|typedef|friend|static|constexpr|template|enum|struct|class|union|inline static)\b')


def strip(text):
    """Comments and string contents blanked, lines kept; marked lines keep a sentinel."""
    out = []
    mark = False  # a mark on a comment line of its own holds for the declaration below it
    for line in text.split('\n'):
        mark = mark or EXEMPT_MARK in line
        line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
        line = re.sub(r"'(?:\\.|[^'\\])*'", "''", line)
        line = line.split('//')[0]
        # A macro line without a semicolon (BALTRIX_COMPONENT(X)) declares no member.
        if re.match(r'^\s*[A-Z][A-Z0-9_]*\(.*\)\s*$', line):
            line = ''
        ends = line.rstrip().endswith(';')
        out.append(line.rstrip()[:-1] + ' @EXEMPT@;' if mark and ends else line)
        if ends:
            mark = False
    text = '\n'.join(out)
    return re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)


def matching(text, i):
    """Index just past the bracket closing the one at i."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] in '{([':
            depth += 1
        elif text[j] in '})]':
            depth -= 1
            if depth == 0:
                return j + 1
    return len(text)


def head_before(statement):
    """The declaration up to its initializer."""
    return re.split(r'=|\{', statement, maxsplit=1)[0]


def members(body):
    """(name, exempt) of the data members declared directly in a class body."""
    found = []
    statement = ''
    i = 0
    while i < len(body):
        c = body[i]
        if c == '{':
            end = matching(body, i)
            head = statement.strip()
            if head.count('(') > head.count(')'):  # a default argument inside a parameter list
                statement += body[i:end]
                i = end
                continue
            if '(' in head_before(head) or NOT_MEMBERS.match(head) or head.endswith(')') or re.search(r'\b(class|struct|enum|union)\b', head):
                statement = ''  # a function body or a nested type
                i = end
                if i < len(body) and body[i] == ';':
                    i += 1
                continue
            statement += body[i:end]
            i = end
            continue
        if c == ';':
            found.extend(declarators(statement))
            statement = ''
        else:
            statement += c
        i += 1
    return found


def declarators(statement):
    exempt = '@EXEMPT@' in statement
    s = re.sub(r'\b(public|private|protected)\s*:', ' ', statement.replace('@EXEMPT@', '')).strip()
    s = re.sub(r'\[\[[^\]]*\]\]', ' ', s).strip()
    if not s or NOT_MEMBERS.match(s) or s.startswith('~') or 'operator' in s:
        return []
    if re.match(r'^(mutable\s+)?(static|constexpr)\b', s) or re.search(r'\bstatic\b', head_before(s)):
        return []
    # Split `std::string A, B, C` at commas outside brackets.
    parts, depth, cur = [], 0, ''
    for ch in s:
        if ch in '<({[':
            depth += 1
        elif ch in '>)}]':
            depth -= 1
        if ch == ',' and depth == 0:
            parts.append(cur)
            cur = ''
        else:
            cur += ch
    parts.append(cur)
    first = head_before(parts[0])
    if re.sub(r'<[^<>]*(<[^<>]*>[^<>]*)*>', '<>', first).count('(') and not re.search(r'\(\s*\*', first):
        return []  # a function declaration
    names = []
    for p in parts:
        head = re.split(r'[=\[{:]', head_before(p).replace('::', '..'))[0].replace('..', '::')
        ids = IDENT.findall(head)
        if ids:
            names.append((ids[-1], exempt))
    return names


def classes(text):
    """(name, body) of every class defined in text."""
    for m in CLASS_HEAD.finditer(text):
        start = m.end() - 1
        body = text[start + 1:matching(text, start) - 1]
        yield m.group(2), body


def top_level(body):
    """The class body without nested class bodies (their members are theirs)."""
    out, i = '', 0
    for m in CLASS_HEAD.finditer(body):
        if m.start() < i:
            continue
        out += body[i:m.start()] + ' '
        i = matching(body, m.end() - 1)
        if i < len(body) and body[i] == ';':
            i += 1
    return out + body[i:]


def fields_bodies(texts):
    """Out-of-class Fields() bodies by class name (`Turret::Fields(...) {...}`)."""
    pattern = re.compile(r'\b(\w+)(?:<[^>]*>)?::Fields\s*\([^)]*\)\s*\{')
    bodies = {}
    for text in texts:
        for m in pattern.finditer(text):
            bodies.setdefault(m.group(1), []).append(text[m.end() - 1:matching(text, m.end() - 1)])
    return bodies


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = pathlib.Path(sys.argv[1])
    files = [p for f in FOLDERS for p in sorted((root / f).rglob('*')) if p.suffix in ('.h', '.cpp')]
    texts = {p: strip(p.read_text()) for p in files}
    raw = {p: p.read_text() for p in files}
    outside = fields_bodies(texts.values())
    missing = []
    for path in files:
        if path.suffix != '.h':
            continue
        for name, body in classes(texts[path]):
            own = top_level(body)
            component = 'BALTRIX_COMPONENT' in raw[path] and re.search(
                r'BALTRIX_COMPONENT(_NS)?\((\w+,\s*)?' + name + r'\)', raw[path]) is not None
            lists = re.search(r'\bFields\s*\(\s*(Engine::|::Engine::)?FieldVisitor', own)
            if not (component or lists):
                continue
            inline = re.search(r'\bFields\s*\([^)]*\)\s*(override\s*)?\{', own)
            bodies = [own[inline.end() - 1:matching(own, inline.end() - 1)]] if inline else []
            bodies += outside.get(name, [])
            mentioned = set(IDENT.findall(' '.join(bodies)))
            for member, exempt in members(own):
                if exempt or member.endswith('_') or member in mentioned:
                    continue
                missing.append(f'{path.relative_to(root)}: {name}::{member} is not in {name}::Fields() '
                               f'(list it, or say why with "// {EXEMPT_MARK}: ...")')
    for line in missing:
        print(line)
    sys.exit(1 if missing else 0)


if __name__ == '__main__':
    main()
