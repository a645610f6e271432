# One spelling for the types of a method's signature, whichever compiler's output wrote them,
# so that the two readers' keys compare: GCC's debug information and clang's Microsoft layout
# dump name the same type differently. Used with dwarf_layout.awk and msvc_layout.awk.
#
# - Base types as clang spells them ("unsigned long", not GCC's "long unsigned int").
# - No "struct" or "class" before a name (a declaration may have written one).
# - No scope before a "const" (llvm-dwarfdump writes "NS::const NS::Type &" for a reference
#   to a constant type of a namespace).
# - No template arguments: GCC writes the defaults out ("CUtlVector<int, CUtlMemory<int> >"),
#   clang writes what the declaration wrote ("CUtlVector<int>"); every parameter of that kind
#   in the tables is a pointer or a reference, whose passing the arguments do not change.
function canonical_type(t,    keep) {
    gsub(/long long unsigned int/, "unsigned long long", t)
    gsub(/long long int/, "long long", t)
    gsub(/long unsigned int/, "unsigned long", t)
    gsub(/short unsigned int/, "unsigned short", t)
    gsub(/long int/, "long", t)
    gsub(/short int/, "short", t)
    while (match(t, /(^|[^A-Za-z0-9_])(struct|class|union|enum) /)) {
        keep = (RSTART > 1 || substr(t, 1, 1) !~ /[a-z]/) ? substr(t, 1, RSTART) : ""
        t = keep substr(t, RSTART + RLENGTH)
    }
    while (match(t, /[A-Za-z_][A-Za-z0-9_]*::(const|volatile) /))
        t = substr(t, 1, RSTART - 1) substr(t, RSTART + index(substr(t, RSTART, RLENGTH), "::") + 1)
    while (match(t, /<[^<>]*>/))
        t = substr(t, 1, RSTART - 1) "\001" substr(t, RSTART + RLENGTH)
    gsub(/\001/, "<>", t)
    return t
}
