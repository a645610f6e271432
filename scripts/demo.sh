#!/usr/bin/env bash
# Builds the 32-bit Linux deliverable and runs the demo scenario in the simulated server:
# examples/demo.txt with its configuration, examples/demo_config.txt.
set -euo pipefail
exec "$(dirname "$0")/example.sh" demo "$@"
