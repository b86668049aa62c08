#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's reference tables as client-dataset XML data packets.

Run it from anywhere: `python3 resources/tables/make_tables.py`. It rewrites the seven .xml files beside it; the
build compiles those files into the program. The content lives in the modules next to this script:
  offices.py     NWS regions and forecast offices
  catalogue.py   the imagery catalogue of the three services, the per-service choice and the filters
  conditions.py  the condition-icon map and the program's own icon set
Every table is checked against its expected size before anything is written.
"""

import os
import sys
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalogue  # noqa: E402
import conditions  # noqa: E402
import offices  # noqa: E402

# Field definitions: (name, type, width). Types: "autoinc", "i4", "string".
SCHEMAS = {
    "RegionSet": [("Key", "autoinc", 0), ("ID", "string", 12), ("Name", "string", 64)],
    "WFOSet": [("Key", "i4", 0), ("ID", "string", 12), ("Name", "string", 64), ("Region", "i4", 0),
               ("USPS", "string", 4)],
    "ImageSet": [("Key", "i4", 0), ("Service", "i4", 0), ("Country", "string", 128), ("Region", "string", 32),
                 ("State", "string", 4), ("ID", "string", 12), ("Name", "string", 32), ("URL", "string", 512)],
    "OptionSet": [("Key", "string", 20), ("Service", "i4", 0), ("Filter", "i4", 0), ("Location", "i4", 0),
                  ("ID", "string", 12)],
    "FilterSet": [("Key", "i4", 0), ("Service", "i4", 0), ("Gobal", "string", 32), ("Country", "string", 128),
                  ("Region", "string", 48), ("State", "string", 4), ("Name", "string", 32),
                  ("Filter", "string", 64)],
    "LocationSet": [("Key", "autoinc", 0), ("Name", "string", 48), ("City", "string", 32),
                    ("County", "string", 32), ("State", "string", 32), ("Country", "string", 48),
                    ("Code", "string", 48), ("Lat", "string", 16), ("Lon", "string", 16), ("Service", "i4", 0)],
    "ConditionSet": [("Key", "i4", 0), ("Service", "i4", 0), ("Description", "string", 64),
                     ("Period", "string", 8), ("Icon", "string", 128), ("Alternate", "string", 128),
                     ("UserIcon", "string", 128)],
}

EXPECTED_ROWS = {"RegionSet": 6, "WFOSet": 123, "ImageSet": 507, "OptionSet": 3, "FilterSet": 36,
                 "LocationSet": 0, "ConditionSet": 466}


def field_xml(name, kind, width):
    if kind == "autoinc":
        return f'<FIELD attrname="{name}" fieldtype="i4" readonly="true" SUBTYPE="Autoinc"/>'
    if kind == "i4":
        return f'<FIELD attrname="{name}" fieldtype="i4"/>'
    return f'<FIELD attrname="{name}" fieldtype="string" WIDTH="{width}"/>'


def row_xml(schema, row):
    parts = []
    for (name, kind, width) in schema:
        value = row.get(name)
        if value is None:
            continue
        if kind in ("autoinc", "i4"):
            if not isinstance(value, int):
                raise ValueError(f"{name}={value!r} is not an integer")
            text = str(value)
        else:
            text = str(value)
            if len(text) > width:
                raise ValueError(f"{name}={text!r} is wider than {width}")
            if text == "":
                continue
        parts.append(f"{name}={quoteattr(text)}")
    return "<ROW " + " ".join(parts) + "/>"


def packet(table, rows):
    schema = SCHEMAS[table]
    unknown = {k for r in rows for k in r} - {f[0] for f in schema}
    if unknown:
        raise ValueError(f"{table}: unknown fields {sorted(unknown)}")
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>', '<DATAPACKET Version="2.0">',
             "<METADATA>", "<FIELDS>"]
    lines += [field_xml(*f) for f in schema]
    lines += ["</FIELDS>", "</METADATA>", "<ROWDATA>"]
    lines += [row_xml(schema, r) for r in rows]
    lines += ["</ROWDATA>", "</DATAPACKET>", ""]
    return "\n".join(lines)


def check_keys(table, rows):
    keys = [r["Key"] for r in rows]
    if len(set(keys)) != len(keys):
        raise ValueError(f"{table}: duplicate keys")


def main():
    tables = {
        "RegionSet": offices.region_rows(),
        "WFOSet": offices.office_rows(),
        "ImageSet": catalogue.image_rows(),
        "OptionSet": catalogue.option_rows(),
        "FilterSet": catalogue.filter_rows(),
        "LocationSet": [],
        "ConditionSet": conditions.condition_rows(),
    }
    for name, rows in tables.items():
        if len(rows) != EXPECTED_ROWS[name]:
            raise SystemExit(f"{name}: {len(rows)} rows, expected {EXPECTED_ROWS[name]}")
        check_keys(name, rows)
    catalogue.check(tables["ImageSet"], tables["FilterSet"], tables["OptionSet"])
    conditions.check(tables["ConditionSet"])
    offices.check(tables["WFOSet"])
    for name, rows in tables.items():
        with open(os.path.join(HERE, name + ".xml"), "w", encoding="utf-8", newline="\n") as out:
            out.write(packet(name, rows))
    print("wrote " + ", ".join(f"{n} ({len(r)})" for n, r in tables.items()))


if __name__ == "__main__":
    main()
