# Reads `llvm-dwarfdump --debug-info` of a probe object built by GCC (Itanium layout) and
# prints its layout facts, one a line, tab-separated (run with types.awk):
#   entry  CLASS  SLOT  KEY  SHOWN  ALTKEY   a virtual table entry (ALTKEY: see below, or -)
#   field  CLASS  NAME  OFFSET               a field, those of the bases included; a base is
#                                            the field "base NAME"
#   size   CLASS  BYTES
#   enum   ENUM   NAME  VALUE                ENUM "-" for an anonymous enumeration
#   const  NAME   VALUE                      a constant variable outside classes (GCC records
#                                            its value when it optimises)
# KEY is the method's name and parameter types ("Name(const char *, int) const"); both of a
# virtual destructor's entries are "~" and "~deleting", and a method named DeletingDestructor
# (how our Windows headers give Microsoft's single destructor entry) is "~". ALTKEY is the key
# without the first parameter when that parameter has the method's own pointer result type:
# our Windows headers' form of a method returning a class by value.
#
# GCC's debug information names every virtual method with its slot, except a destructor:
# its two entries follow the entries declared before it.

function hexnum(s,    i, n, c) {
    n = 0
    s = tolower(s)
    for (i = 3; i <= length(s); i++) {
        c = index("0123456789abcdef", substr(s, i, 1)) - 1
        n = n * 16 + c
    }
    return n
}

function number(s) {
    if (s ~ /^0x/) return hexnum(s)
    return s + 0
}

function attr_text(v) {
    if (match(v, /"([^"\\]|\\.)*"/)) return substr(v, RSTART + 1, RLENGTH - 2)
    return v
}

/^0x[0-9a-f]+: +(DW_TAG_|NULL)/ {
    header = $0
    sub(/^0x[0-9a-f]+:/, "", header)
    indent = match(header, /[^ ]/) - 1
    depth = int((indent - 1) / 2)
    tag = substr(header, indent + 1)
    if (tag == "NULL") { current = 0; next }
    n++
    die_tag[n] = tag
    die_parent[n] = (depth > 0) ? open[depth - 1] : 0
    open[depth] = n
    offset_die[hexnum(substr($1, 1, length($1) - 1))] = n
    p = die_parent[n]
    child_count[p]++
    child[p, child_count[p]] = n
    current = n
    next
}

current && /^ +DW_AT_[a-z_]+\t\(/ {
    line = $0
    sub(/^ +/, "", line)
    name = substr(line, 1, index(line, "\t") - 1)
    value = substr(line, index(line, "\t") + 2)
    sub(/\)$/, "", value)
    die_attr[current, name] = value
    next
}

function attr(d, name) { return ((d, name) in die_attr) ? die_attr[d, name] : "" }
function has(d, name) { return ((d, name) in die_attr) }
function die_name(d) { return attr_text(attr(d, "DW_AT_name")) }

function is_record(d) {
    return die_tag[d] == "DW_TAG_class_type" || die_tag[d] == "DW_TAG_structure_type" || die_tag[d] == "DW_TAG_union_type"
}

function qualified(d,    p, q) {
    q = die_name(d)
    for (p = die_parent[d]; p; p = die_parent[p]) {
        if (die_tag[p] == "DW_TAG_namespace" || is_record(p))
            q = die_name(p) "::" q
    }
    return q
}

# The definition a type reference leads to, through typedefs and declarations.
function referenced(d,    v, target, q) {
    v = attr(d, "DW_AT_type")
    if (!match(v, /^0x[0-9a-f]+/)) return 0
    target = offset_die[hexnum(substr(v, 1, RLENGTH))]
    while (target && die_tag[target] == "DW_TAG_typedef")
        target = referenced(target)
    if (target && has(target, "DW_AT_declaration")) {
        q = qualified(target)
        if (q in definition) target = definition[q]
    }
    return target
}

function type_of(d) {
    if (!has(d, "DW_AT_type")) return "void"
    return canonical_type(attr_text(attr(d, "DW_AT_type")))
}

function is_record_pointer(t) {
    if (t !~ / \*$/) return 0
    sub(/ \*$/, "", t)
    return (t in definition)
}

# Builds the table of record d once: tab_n[d] entries, tab_key/tab_show/tab_alt by slot.
function build_table(d,    i, c, b, s, k, v, name, params, first, rest, cv, p, pc, ret, alt, base_has_dtor) {
    if (d in tab_n) return
    tab_n[d] = 0
    base_has_dtor = 0
    for (i = 1; i <= child_count[d]; i++) {
        c = child[d, i]
        if (die_tag[c] != "DW_TAG_inheritance") continue
        b = referenced(c)
        if (!b) continue
        build_table(b)
        if (tab_n[b] == 0) continue
        for (s = 0; s < tab_n[b]; s++) {
            tab_key[d, s] = tab_key[b, s]
            tab_show[d, s] = tab_show[b, s]
            tab_alt[d, s] = tab_alt[b, s]
            if (tab_key[b, s] == "~") base_has_dtor = 1
        }
        tab_n[d] = tab_n[b]
        break
    }
    for (i = 1; i <= child_count[d]; i++) {
        c = child[d, i]
        if (die_tag[c] != "DW_TAG_subprogram" || !has(c, "DW_AT_virtuality")) continue
        name = die_name(c)
        params = ""
        first = ""
        cv = ""
        pc = 0
        for (k = 1; k <= child_count[c]; k++) {
            p = child[c, k]
            if (die_tag[p] == "DW_TAG_formal_parameter") {
                if (has(p, "DW_AT_artificial")) {
                    if (pc == 0 && type_of(p) ~ /^const /) cv = " const"
                    if (pc == 0) { pc = -1; continue }
                    continue
                }
                params = params (params == "" ? "" : ", ") type_of(p)
                if (first == "") { first = type_of(p); rest = "" } else rest = rest (rest == "" ? "" : ", ") type_of(p)
            } else if (die_tag[p] == "DW_TAG_unspecified_parameters") {
                params = params (params == "" ? "" : ", ") "..."
                rest = rest (rest == "" ? "" : ", ") "..."
            }
        }
        ret = type_of(c)
        alt = "-"
        if (first != "" && first == ret && is_record_pointer(ret)) alt = name "(" rest ")" cv
        if (substr(name, 1, 1) == "~") {
            if (base_has_dtor) continue
            s = tab_n[d]
            tab_key[d, s] = "~"; tab_show[d, s] = name "()"; tab_alt[d, s] = "-"
            tab_key[d, s + 1] = "~deleting"; tab_show[d, s + 1] = name "() deleting"; tab_alt[d, s + 1] = "-"
            tab_n[d] = s + 2
            base_has_dtor = 1
            continue
        }
        v = attr(c, "DW_AT_vtable_elem_location")
        if (!match(v, /DW_OP_constu 0x[0-9a-f]+/)) continue
        s = hexnum(substr(v, RSTART + 13, RLENGTH - 13))
        tab_key[d, s] = (name == "DeletingDestructor") ? "~" : name "(" params ")" cv
        tab_show[d, s] = ret " " name "(" params ")" cv
        tab_alt[d, s] = alt
        if (s >= tab_n[d]) tab_n[d] = s + 1
    }
}

function print_fields(d, record, base_offset,    i, c, b, off, v) {
    for (i = 1; i <= child_count[d]; i++) {
        c = child[d, i]
        if (die_tag[c] == "DW_TAG_inheritance") {
            b = referenced(c)
            off = base_offset + number(attr(c, "DW_AT_data_member_location"))
            printf "field\t%s\tbase %s\t%d\n", record, (b ? qualified(b) : attr_text(attr(c, "DW_AT_type"))), off
            if (b) print_fields(b, record, off)
        } else if (die_tag[c] == "DW_TAG_member" && !has(c, "DW_AT_artificial")) {
            if (has(c, "DW_AT_data_member_location"))
                printf "field\t%s\t%s\t%d\n", record, die_name(c), base_offset + number(attr(c, "DW_AT_data_member_location"))
            else if (has(c, "DW_AT_data_bit_offset")) {
                v = number(attr(c, "DW_AT_data_bit_offset")) + 8 * base_offset
                printf "field\t%s\t%s\t%d:%d\n", record, die_name(c), int(v / 8), v % 8
            }
        }
    }
}

# The enumerators of enumeration d, under `name` (the SDK names some only by a typedef).
function print_enum(d, name,    i, c) {
    for (i = 1; i <= child_count[d]; i++) {
        c = child[d, i]
        if (die_tag[c] == "DW_TAG_enumerator")
            printf "enum\t%s\t%s\t%.0f\n", name, die_name(c), number(attr(c, "DW_AT_const_value"))
    }
}

END {
    for (d = 1; d <= n; d++)
        if (is_record(d) && has(d, "DW_AT_name") && !has(d, "DW_AT_declaration") && !(qualified(d) in definition))
            definition[qualified(d)] = d
    for (q in definition) {
        d = definition[q]
        printf "size\t%s\t%d\n", q, number(attr(d, "DW_AT_byte_size"))
        print_fields(d, q, 0)
        build_table(d)
        for (s = 0; s < tab_n[d]; s++)
            if ((d, s) in tab_key)
                printf "entry\t%s\t%d\t%s\t%s\t%s\n", q, s, tab_key[d, s], tab_show[d, s], tab_alt[d, s]
    }
    for (d = 1; d <= n; d++) {
        if (die_tag[d] == "DW_TAG_enumeration_type")
            print_enum(d, has(d, "DW_AT_name") ? qualified(d) : "-")
        else if (die_tag[d] == "DW_TAG_typedef" && die_tag[referenced(d)] == "DW_TAG_enumeration_type")
            print_enum(referenced(d), qualified(d))
        else if (die_tag[d] == "DW_TAG_variable" && has(d, "DW_AT_const_value") && !is_record(die_parent[d]))
            printf "const\t%s\t%.0f\n", qualified(d), number(attr(d, "DW_AT_const_value"))
    }
}
