#!/usr/bin/env bash
# The web build: the site builds, and the game runs in the browser (web/build, web/test).
set -euo pipefail
web/build
web/test
