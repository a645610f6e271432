# Reads clang's layout dumps for the Microsoft ABI (-fdump-vtable-layouts,
# -fdump-record-layouts) and prints the same facts as dwarf_layout.awk: entry, field, size
# (run with types.awk).
# A class's table is its first "VFTable for ... in 'CLASS'" (the one at offset 0, which
# Microsoft's compiler gives a base that has a table); the deleting destructor's one entry
# is "~". Microsoft's entries are numbered after the RTTI pointer, which is not one of them.

function trim(s) {
    sub(/^ +/, "", s)
    sub(/ +$/, "", s)
    return s
}

# "ret Qual::Name(params) const [pure]" into key and shown form.
function parse_entry(text,    close_at, depth, i, c, open_at, head, name, params, cv, ret) {
    while (text ~ / \[[^]]*\]$/)
        sub(/ \[[^]]*\]$/, "", text)
    close_at = 0
    for (i = length(text); i > 0; i--)
        if (substr(text, i, 1) == ")") { close_at = i; break }
    if (!close_at) { entry_key = text; entry_show = text; return }
    depth = 0
    for (i = close_at; i > 0; i--) {
        c = substr(text, i, 1)
        if (c == ")") depth++
        else if (c == "(") { depth--; if (depth == 0) { open_at = i; break } }
    }
    head = substr(text, 1, open_at - 1)
    params = canonical_type(substr(text, open_at + 1, close_at - open_at - 1))
    cv = trim(substr(text, close_at + 1))
    cv = (cv == "") ? "" : " " cv
    match(head, /[A-Za-z_~][A-Za-z_0-9:<>~]*$/)
    name = substr(head, RSTART)
    ret = canonical_type(trim(substr(head, 1, RSTART - 1)))
    sub(/^.*::/, "", name)
    if (substr(name, 1, 1) == "~") {
        entry_key = "~"
        entry_show = name "()"
        return
    }
    entry_key = name "(" params ")" cv
    entry_show = (ret == "" ? "" : ret " ") name "(" params ")" cv
}

/^VFTable for / {
    title = $0
    sub(/ \([0-9]+ entr(y|ies)\)\.$/, "", title)
    n = split(title, part, "'")
    table = part[n - 1]
    in_table = !(table in seen_table)
    seen_table[table] = 1
    rtti = 0
    next
}

in_table && /^ *[0-9]+ \| / {
    slot = $1 + 0
    text = $0
    sub(/^ *[0-9]+ \| /, "", text)
    if (text ~ / RTTI$/) { rtti = 1; next }
    parse_entry(text)
    printf "entry\t%s\t%d\t%s\t%s\t-\n", table, slot - rtti, entry_key, entry_show
    next
}

in_table && /^$/ { in_table = 0 }
/^VFTable indices/ { in_table = 0 }

/^\*\*\* Dumping AST Record Layout/ { in_record = 1; record = ""; next }

in_record && /\|/ {
    offset = trim(substr($0, 1, index($0, "|") - 1))
    text = substr($0, index($0, "|") + 1)
    indent = match(text, /[^ ]/) - 1
    depth = int((indent - 1) / 2)
    text = substr(text, indent + 1)
    if (offset == "") {
        if (match(text, /sizeof=[0-9]+/)) {
            printf "size\t%s\t%s\n", record, substr(text, RSTART + 7, RLENGTH - 7)
            in_record = 0
        }
        next
    }
    if (depth == 0) {
        record = text
        sub(/^(class|struct|union) /, "", record)
        visible[0] = 1
        next
    }
    # A line is one of the record's own fields, or of a base's (at any depth of bases);
    # the members of a member object are not the record's fields.
    is_base = (text ~ / \((primary |virtual )?base\)$/)
    visible[depth] = visible[depth - 1] && (depth == 1 || base_at[depth - 1])
    base_at[depth] = is_base
    if (!visible[depth] || text ~ /^\(.* vf?b?table pointer\)$/ || text ~ /^\(.*vbtable pointer\)$/) next
    if (text ~ /^\(/) next
    if (is_base) {
        name = text
        sub(/ \((primary |virtual )?base\)$/, "", name)
        sub(/^(class|struct|union) /, "", name)
        name = "base " name
    } else {
        name = text
        sub(/^.* /, "", name)
    }
    if (offset ~ /:/) {
        split(offset, bits, /[:-]/)
        offset = (bits[1] + int(bits[2] / 8)) ":" (bits[2] % 8)
    }
    printf "field\t%s\t%s\t%s\n", record, name, offset
}
