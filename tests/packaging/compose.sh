#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The software centre's view of the metainfo: the build installed into a scratch root,
# `appstreamcli compose` makes the catalogue from it as the archive does, and each language's
# description is read back. AppStream translates paragraph by paragraph and item by item, so
# the English description must hold exactly the untranslated paragraphs and items of the source
# and the Danish one exactly the xml:lang="da" ones, in the same order; `validate` cannot see
# a fault there. The catalogue lists Danish and English, and compose reports no issue.
#   compose.sh BUILD_DIR METAINFO ID
set -euo pipefail
build=$1 metainfo=$2 id=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
report=$(appstreamcli compose --no-net --no-color --print-report=full --origin=strimbel \
  --result-root="$scratch/out" "$scratch/root" 2>&1) || {
  echo "$report"
  exit 1
}
if grep -qE '^\s+[EWI]: ' <<<"$report"; then
  echo "appstreamcli compose reports issues:"
  echo "$report"
  exit 1
fi

python3 - "$metainfo" "$scratch/out/usr/share/swcatalog/xml/strimbel.xml.gz" "$id" <<'PY'
import gzip, sys
import xml.etree.ElementTree as ET

LANG = '{http://www.w3.org/XML/1998/namespace}lang'
source = ET.parse(sys.argv[1]).getroot()
catalogue = ET.parse(gzip.open(sys.argv[2])).getroot()
component = next(c for c in catalogue.iter('component') if c.findtext('id') == sys.argv[3])
failures = []

def text(element):
    return ' '.join(''.join(element.itertext()).split())

def blocks(description, language):
    """The paragraphs and items of a description written in one language, in order; an
    element is in the language of its own xml:lang, or else of its nearest parent's."""
    found = []
    def walk(element, inherited):
        own = element.get(LANG, inherited)
        if element.tag in ('p', 'li') and own == language:
            found.append((element.tag, text(element)))
        for child in element:
            walk(child, own)
    walk(description, None)
    return found

def composed(parent, language):
    found = [d for d in parent.findall('description') if d.get(LANG) == language]
    if len(found) != 1:
        failures.append(f'{len(found)} descriptions for language {language!r}')
        return []
    return [(e.tag, text(e)) for e in found[0].iter() if e.tag in ('p', 'li')]

def check(what, source_parent, composed_parent):
    description = source_parent.find('description')
    for language, name in ((None, 'English'), ('da', 'Danish')):
        want = blocks(description, language)
        got = composed(composed_parent, language)
        if not want:
            failures.append(f'{what}: the source has no {name} text')
        if got != want:
            failures.append(f'{what}: the {name} description differs from the source:\n'
                            f'    composed: {got}\n    source:   {want}')

check('the component', source, component)
for release in source.iter('release'):
    version = release.get('version')
    match = [r for r in component.iter('release') if r.get('version') == version]
    if len(match) != 1:
        failures.append(f'release {version} is not in the catalogue once')
    else:
        check(f'release {version}', release, match[0])

languages = sorted(l.text for l in component.iter('lang'))
if languages != ['da', 'en']:
    failures.append(f'the catalogue lists the languages {languages}, not da and en')

for failure in failures:
    print('FAIL:', failure)
sys.exit(1 if failures else 0)
PY
