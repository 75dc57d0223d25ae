#!/bin/sh
# The package's strip, as Debian's own packaging strips programs: symbols, and the compilers'
# .comment and .note sections, which nothing reads.
exec strip --remove-section=.comment --remove-section=.note "$@"
