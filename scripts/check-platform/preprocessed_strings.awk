# Reads a preprocessed probe and prints its string constants as facts, "string NAME VALUE",
# the value as the compiler sees it: adjacent literals joined into one.
/^static const char \*const probe_string_[A-Za-z0-9_]+ = ".*";$/ {
    name = $5
    sub(/^probe_string_/, "", name)
    value = $0
    sub(/^[^=]*= /, "", value)
    sub(/;$/, "", value)
    gsub(/" *"/, "", value)
    printf "string\t%s\t%s\n", name, value
}
