# Compares the layout facts of the real headers with ours, per platform, for every item of
# the boundary list, and prints one row per slot, field, size and constant:
#     kind  name  linux REAL/OURS  windows REAL/OURS  verdict
# ("-" where a side has none). Verdicts: ok; differs (another slot, offset, size or value);
# missing (ours lacks what it must declare); extra (ours declares what the real one lacks).
# Exits 1 when any row is not ok.
#
# Run as: awk -f compare.awk -v list=LIST -v linux_real=F -v linux_ours=F -v windows_real=F \
#              -v windows_ours=F LIST F F F F
# (each F a fact file of dwarf_layout.awk or msvc_layout.awk, plus "string NAME VALUE" lines).

BEGIN {
    FS = "\t"
    side_name[1] = "LR"; side_name[2] = "LO"; side_name[3] = "WR"; side_name[4] = "WO"
}

FILENAME == list {
    if ($0 ~ /^[ \t]*(#|$)/) next
    split($0, word, /[ \t]+/)
    if (word[1] == "include") next
    items++
    item_kind[items] = word[1]
    item_name[items] = word[2]
    item_ours[items] = (word[3] == "") ? word[2] : word[3]
    next
}

{
    side = (FILENAME == linux_real) ? "LR" : (FILENAME == linux_ours) ? "LO" : (FILENAME == windows_real) ? "WR" : "WO"
    if ($1 == "entry") {
        if ((side, $2, $3) in entry_at) next
        entry_at[side, $2, $3] = $4
        entry_alt[side, $2, $3] = $6
        if (!((side, $2) in entry_count) || $3 + 1 > entry_count[side, $2])
            entry_count[side, $2] = $3 + 1
    } else if ($1 == "field") {
        if ((side, $2, $3) in field_offset) next
        field_offset[side, $2, $3] = $4
        field_order[side, $2, ++field_total[side, $2]] = $3
    } else if ($1 == "size") {
        if (!((side, $2) in record_size)) record_size[side, $2] = $3
    } else if ($1 == "enum") {
        if (!((side, $2, $3) in enum_value)) {
            enum_value[side, $2, $3] = $4
            enum_order[side, $2, ++enum_total[side, $2]] = $3
        }
        if (!((side, $3) in any_enumerator)) any_enumerator[side, $3] = $4
    } else if ($1 == "const") {
        if (!((side, $2) in const_value)) const_value[side, $2] = $3
    } else if ($1 == "string") {
        if (!((side, $2) in string_value)) string_value[side, $2] = $3
    }
}

function cell(v) { return (v == "") ? "-" : v }

# Lookups that leave the arrays as they are ("" for what a side lacks).
function offset_of(side, record, name) {
    return ((side, record, name) in field_offset) ? field_offset[side, record, name] : ""
}
function size_of(side, record) { return ((side, record) in record_size) ? record_size[side, record] : "" }
function enumerator(side, enum, name) { return ((side, enum, name) in enum_value) ? enum_value[side, enum, name] : "" }
function count_of(side, class) { return ((side, class) in entry_count) ? entry_count[side, class] : 0 }

# A row none of the four sides has (a name the list misspells, say) is missing too.
function row(kind, name, lr, lo, wr, wo, verdict) {
    if (lr == "" && lo == "" && wr == "" && wo == "") verdict = "missing"
    printf "%-7s %-52s linux %-9s windows %-9s %s\n", kind, name, cell(lr) "/" cell(lo), cell(wr) "/" cell(wo), verdict
    rows++
    if (verdict != "ok") differing++
}

# How one platform's pair of a row stands: "" when it agrees.
function judge(real, ours) {
    if ((real "") == (ours "")) return ""
    if (ours == "") return "missing"
    if (real == "") return "extra"
    return "differs"
}

function verdict_of(a, b) {
    if (a == "" && b == "") return "ok"
    if (a == "differs" || b == "differs") return "differs"
    return (a != "") ? a : b
}

function method_name(key) {
    sub(/\(.*$/, "", key)
    return key
}

function real_slot(side, class, key) {
    return ((side, class, key) in real_slot_of) ? real_slot_of[side, class, key] : ""
}

function our_slot(side, class, key) {
    return ((side, class, key) in our_slot_of) ? our_slot_of[side, class, key] : ""
}

# Indexes a class's four tables by key. Our Windows form of a method returning a class (the
# result's address as the first parameter) stands for the real method of that name and the
# other parameters where the real table has no entry of our form.
function index_table(class,    p, side, s, k) {
    for (p = 1; p <= 4; p++) {
        side = side_name[p]
        for (s = 0; s < count_of(side, class); s++) {
            if (!((side, class, s) in entry_at)) continue
            k = entry_at[side, class, s]
            if (side == "LR" || side == "WR") { real_slot_of[side, class, k] = s; continue }
            if (side == "WO" && !(("WR", class, k) in real_slot_of) && (("WR", class, entry_alt[side, class, s]) in real_slot_of))
                k = entry_alt[side, class, s]
            our_slot_of[side, class, k] = s
            our_key_at[side, class, s] = k
        }
    }
}

# Rows in the real order: by the real Linux slot, else the real Windows one, else ours.
function row_order(class, key,    v) {
    v = real_slot("LR", class, key)
    if (v == "") v = real_slot("WR", class, key)
    if (v == "") v = our_slot("LO", class, key)
    if (v == "") v = our_slot("WO", class, key)
    return v + 0
}

function add_key(class, key,    i, order) {
    if ((class, key) in listed) return
    listed[class, key] = 1
    order = row_order(class, key)
    for (i = ++key_total; i > 1 && key_order[i - 1] > order; i--) {
        keys[i] = keys[i - 1]
        key_order[i] = key_order[i - 1]
    }
    keys[i] = key
    key_order[i] = order
}

# A name with more than one key in the four tables (overloads, or a signature that differs
# between the sides): its rows show the parameters.
function count_overloads(class,    p, side, s, k, name) {
    for (p = 1; p <= 4; p++) {
        side = side_name[p]
        for (s = 0; s < count_of(side, class); s++) {
            if (!((side, class, s) in entry_at)) continue
            k = ((side, class, s) in our_key_at) ? our_key_at[side, class, s] : entry_at[side, class, s]
            if ((class, k) in counted) continue
            counted[class, k] = 1
            name = method_name(k)
            if (++uses[class, name] > 1) overloaded[class, name] = 1
        }
    }
}

function shown(class, key,    short) {
    short = class
    sub(/^.*::/, "", short)
    if (key == "~") return class "::~" short
    if (key == "~deleting") return class "::~" short " (deleting)"
    if ((class, method_name(key)) in overloaded) return class "::" key
    return class "::" method_name(key)
}

function compare_table(class,    p, s, k, i, lr, lo, wr, wo, jl, jw) {
    for (p = 1; p <= 4; p++)
        present[side_name[p]] = ((side_name[p], class) in record_size) ? "yes" : ""
    if (!present["LR"] || !present["LO"] || !present["WR"] || !present["WO"]) {
        row("table", class, present["LR"], present["LO"], present["WR"], present["WO"],
            (!present["LO"] || !present["WO"]) ? "missing" : "extra")
        return
    }
    index_table(class)
    count_overloads(class)
    key_total = 0
    for (s = 0; s < count_of("LO", class); s++)
        if (("LO", class, s) in our_key_at) add_key(class, our_key_at["LO", class, s])
    for (s = 0; s < count_of("WO", class); s++)
        if (("WO", class, s) in our_key_at) add_key(class, our_key_at["WO", class, s])
    for (s = 0; s < count_of("LO", class) && s < count_of("LR", class); s++)
        if (("LR", class, s) in entry_at) add_key(class, entry_at["LR", class, s])
    for (s = 0; s < count_of("WO", class) && s < count_of("WR", class); s++)
        if (("WR", class, s) in entry_at) add_key(class, entry_at["WR", class, s])
    lr = count_of("LR", class); lo = count_of("LO", class)
    wr = count_of("WR", class); wo = count_of("WO", class)
    row("entries", class, lr, lo, wr, wo, ((lo == 0 && lr > 0) || (wo == 0 && wr > 0)) ? "missing" : "ok")
    for (i = 1; i <= key_total; i++) {
        k = keys[i]
        lr = real_slot("LR", class, k); lo = our_slot("LO", class, k)
        wr = real_slot("WR", class, k); wo = our_slot("WO", class, k)
        # A real entry past the last one ours declares need not be declared.
        jl = (lo == "" && lr != "" && lr + 0 >= count_of("LO", class)) ? "" : judge(lr, lo)
        jw = (wo == "" && wr != "" && wr + 0 >= count_of("WO", class)) ? "" : judge(wr, wo)
        row("slot", shown(class, k), lr, lo, wr, wo, verdict_of(jl, jw))
    }
}

function add_field(record, name) {
    if ((record, name) in field_listed) return
    field_listed[record, name] = 1
    fields[++field_count] = name
}

function compare_record(record,    i, name, shown_name, lr, lo, wr, wo) {
    field_count = 0
    if (("LO", record) in record_size)
        for (i = 1; i <= field_total["LO", record]; i++) add_field(record, field_order["LO", record, i])
    if (("WO", record) in record_size)
        for (i = 1; i <= field_total["WO", record]; i++) add_field(record, field_order["WO", record, i])
    for (i = 1; i <= field_count; i++) {
        name = fields[i]
        shown_name = (name ~ /^base /) ? record "::(" name ")" : record "::" name
        lr = offset_of("LR", record, name); lo = offset_of("LO", record, name)
        wr = offset_of("WR", record, name); wo = offset_of("WO", record, name)
        row("field", shown_name, lr, lo, wr, wo, verdict_of(judge(lr, lo), judge(wr, wo)))
    }
    lr = size_of("LR", record); lo = size_of("LO", record)
    wr = size_of("WR", record); wo = size_of("WO", record)
    row("size", record, lr, lo, wr, wo, verdict_of(judge(lr, lo), judge(wr, wo)))
}

function compare_enum(enum,    side, p, i, n, name, lr, lo, wr, wo) {
    delete enum_listed
    n = 0
    for (p = 1; p <= 4; p++) {
        side = side_name[p]
        for (i = 1; i <= enum_total[side, enum]; i++) {
            name = enum_order[side, enum, i]
            if (!(name in enum_listed)) { enum_listed[name] = 1; enum_names[++n] = name }
        }
    }
    if (n == 0) row("enum", enum, "", "", "", "", "")
    for (i = 1; i <= n; i++) {
        name = enum_names[i]
        lr = enumerator("LR", enum, name); lo = enumerator("LO", enum, name)
        wr = enumerator("WR", enum, name); wo = enumerator("WO", enum, name)
        row("value", enum "::" name, lr, lo, wr, wo, verdict_of(judge(lr, lo), judge(wr, wo)))
    }
}

# An integer constant as 32 bits hold it: small ones in decimal, the rest in hexadecimal.
function bits32(v) {
    if (v == "") return ""
    v = v + 0
    if (v < 0) v += 4294967296
    v = v % 4294967296
    if (v < 4096) return sprintf("%d", v)
    if (v >= 4294963200) return sprintf("%d", v - 4294967296)
    return sprintf("0x%x", v)
}

function constant(side, name) {
    if ((side, "probe_value_" name, "probe_value_" name "_is") in enum_value)
        return bits32(enum_value[side, "probe_value_" name, "probe_value_" name "_is"])
    if ((side, name) in any_enumerator) return bits32(any_enumerator[side, name])
    if ((side, name) in const_value) return bits32(const_value[side, name])
    return ""
}

# Ours under the real name, else under the name our headers give it.
function our_constant(side, name, ours_name,    v) {
    v = constant(side, name)
    return (v != "" || ours_name == name) ? v : constant(side, ours_name)
}

function string_of(side, name, ours_name) {
    if ((side, name) in string_value) return string_value[side, name]
    return ((side, ours_name) in string_value) ? string_value[side, ours_name] : ""
}

END {
    printf "%-7s %-52s %-15s %-17s %s\n", "kind", "name", "linux real/ours", "windows real/ours", "verdict"
    for (i = 1; i <= items; i++) {
        kind = item_kind[i]; name = item_name[i]; ours_name = item_ours[i]
        if (kind == "table") compare_table(name)
        else if (kind == "record") compare_record(name)
        else if (kind == "enum") compare_enum(name)
        else if (kind == "value") {
            lr = constant("LR", name); lo = our_constant("LO", name, ours_name)
            wr = constant("WR", name); wo = our_constant("WO", name, ours_name)
            row("value", name, lr, lo, wr, wo, verdict_of(judge(lr, lo), judge(wr, wo)))
        } else if (kind == "string") {
            lr = string_of("LR", name, name); lo = string_of("LO", name, ours_name)
            wr = string_of("WR", name, name); wo = string_of("WO", name, ours_name)
            row("string", name, lr, lo, wr, wo, verdict_of(judge(lr, lo), judge(wr, wo)))
        } else {
            printf "check-platform: unknown kind \"%s\" in the boundary list\n", kind > "/dev/stderr"
            failed_list = 1
        }
    }
    printf "%d rows checked, %d differ\n", rows, differing
    exit (differing > 0 || failed_list) ? 1 : 0
}
