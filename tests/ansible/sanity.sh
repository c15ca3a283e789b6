#!/usr/bin/env bash
# ansible-test's sanity tests of the collection that run offline with Debian's ansible-core. The
# others (validate-modules, pylint, pep8, yamllint, ansible-doc, runtime-metadata) first install
# their own tools with pip from the network.
# Usage: sanity.sh COLLECTIONS_FOLDER
set -euo pipefail
collections=$(realpath "$1")

# ansible-test writes its results inside the collection: it runs on a copy.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/ansible_collections/zok"
cp -r "$collections/ansible_collections/zok/monitor" "$work/ansible_collections/zok/monitor"
cd "$work/ansible_collections/zok/monitor"
python=$(python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
tests=(action-plugin-docs compile empty-init future-import-boilerplate line-endings metaclass-boilerplate
  no-assert no-basestring no-dict-iteritems no-dict-iterkeys no-dict-itervalues no-get-exception
  no-illegal-filenames no-main-display no-smart-quotes no-unicode-literals replace-urlopen shebang
  shellcheck symlinks use-argspec-type-path use-compat-six)
HOME=$work ansible-test sanity --python "$python" "${tests[@]/#/--test=}"
