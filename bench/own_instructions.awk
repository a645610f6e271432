# The instructions a Callgrind profile counts as one library's own: what its functions run
# themselves, plus everything they call in the system's libraries (libc, libm and the
# loader), but not what they call in the other modules of the program.
#
#   awk -v own=quorvel_mm_i486.so -f own_instructions.awk callgrind.out
#
# The profile must be written with --compress-strings=no --compress-pos=no.
function ours(object) { return index(object, own) > 0 }
function system_library(object) { return object ~ /\/lib[^\/]*\/.*(libc|libm|ld-linux)[^\/]*\.so/ }
/^ob=/ { object = substr($0, 4); next }
/^fn=/ { callee = ""; next }
/^cob=/ { callee = substr($0, 5); next }
/^calls=/ { in_call = 1; next }
/^[0-9+-]/ {
    if (in_call) {
        # The cost line after calls= is the inclusive cost of those calls.
        in_call = 0
        target = callee == "" ? object : callee
        if (ours(object) && system_library(target))
            total += $2
        callee = ""
        next
    }
    if (ours(object))
        total += $2
}
END { printf "%d\n", total }
