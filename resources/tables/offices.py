# SPDX-License-Identifier: GPL-3.0-or-later
"""NWS administrative regions and weather forecast offices."""

# Region key: id, name.
REGIONS = [
    ("erh", "Eastern Region"),
    ("wrh", "Western Region"),
    ("crh", "Central Region"),
    ("srh", "Southern Region"),
    ("prh", "Pacific Region"),
    ("arh", "Alaska Region"),
]
EASTERN, WESTERN, CENTRAL, SOUTHERN, PACIFIC, ALASKA = range(6)

# The state numbering of the program: position = number.
STATES = ["AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS", "KY",
          "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND",
          "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY", "GU",
          "PR"]

# Offices in key order: id, name (the city the office is named after), state of that city, region.
# The three Alaska offices keep the first 12 characters of their web address as id.
OFFICES = [
    ("hnl", "Honolulu", "HI", PACIFIC),
    ("guam", "Guam", "GU", PACIFIC),
    ("box", "Boston", "MA", EASTERN),
    ("car", "Caribou", "ME", EASTERN),
    ("gyx", "Portland", "ME", EASTERN),
    ("mhx", "Newport", "NC", EASTERN),
    ("rah", "Raleigh", "NC", EASTERN),
    ("ilm", "Wilmington", "NC", EASTERN),
    ("aly", "Albany", "NY", EASTERN),
    ("bgm", "Binghamton", "NY", EASTERN),
    ("buf", "Buffalo", "NY", EASTERN),
    ("okx", "New York", "NY", EASTERN),
    ("cle", "Cleveland", "OH", EASTERN),
    ("iln", "Wilmington", "OH", EASTERN),
    ("phi", "Philadelphia", "PA", EASTERN),
    ("pbz", "Pittsburgh", "PA", EASTERN),
    ("ctp", "State College", "PA", EASTERN),
    ("cae", "Columbia", "SC", EASTERN),
    ("chs", "Charleston", "SC", EASTERN),
    ("gsp", "Greer", "SC", EASTERN),
    ("rnk", "Blacksburg", "VA", EASTERN),
    ("lwx", "Sterling", "VA", EASTERN),
    ("akq", "Wakefield", "VA", EASTERN),
    ("btv", "Burlington", "VT", EASTERN),
    ("rlx", "Charleston", "WV", EASTERN),
    ("fgz", "Flagstaff", "AZ", WESTERN),
    ("psr", "Phoenix", "AZ", WESTERN),
    ("twc", "Tucson", "AZ", WESTERN),
    ("eka", "Eureka", "CA", WESTERN),
    ("hnx", "Hanford", "CA", WESTERN),
    ("lox", "Los Angeles", "CA", WESTERN),
    ("sto", "Sacramento", "CA", WESTERN),
    ("sgx", "San Diego", "CA", WESTERN),
    ("mtr", "San Francisco", "CA", WESTERN),
    ("boi", "Boise", "ID", WESTERN),
    ("pih", "Pocatello", "ID", WESTERN),
    ("byz", "Billings", "MT", WESTERN),
    ("ggw", "Glasgow", "MT", WESTERN),
    ("tfx", "Great Falls", "MT", WESTERN),
    ("mso", "Missoula", "MT", WESTERN),
    ("lkn", "Elko", "NV", WESTERN),
    ("vef", "Las Vegas", "NV", WESTERN),
    ("rev", "Reno", "NV", WESTERN),
    ("pdt", "Pendleton", "OR", WESTERN),
    ("pqr", "Portland", "OR", WESTERN),
    ("mfr", "Medford", "OR", WESTERN),
    ("slc", "Salt Lake City", "UT", WESTERN),
    ("otx", "Spokane", "WA", WESTERN),
    ("sew", "Seattle", "WA", WESTERN),
    ("den", "Denver", "CO", CENTRAL),
    ("bou", "Denver/Boulder", "CO", CENTRAL),
    ("gjt", "Grand Junction", "CO", CENTRAL),
    ("pub", "Pueblo", "CO", CENTRAL),
    ("dmx", "Des Moines", "IA", CENTRAL),
    ("dvn", "Quad Cities", "IA", CENTRAL),
    ("lot", "Chicago", "IL", CENTRAL),
    ("ilx", "Lincoln", "IL", CENTRAL),
    ("iwx", "Northern Indiana", "IN", CENTRAL),
    ("ind", "Indianapolis", "IN", CENTRAL),
    ("ict", "Wichita", "KS", CENTRAL),
    ("top", "Topeka", "KS", CENTRAL),
    ("gld", "Goodland", "KS", CENTRAL),
    ("ddc", "Dodge City", "KS", CENTRAL),
    ("jkl", "Jackson", "KY", CENTRAL),
    ("lmk", "Louisville", "KY", CENTRAL),
    ("pah", "Paducah", "KY", CENTRAL),
    ("dtx", "Detroit", "MI", CENTRAL),
    ("apx", "Gaylord", "MI", CENTRAL),
    ("grr", "Grand Rapids", "MI", CENTRAL),
    ("mqt", "Marquette", "MI", CENTRAL),
    ("dlh", "Duluth", "MN", CENTRAL),
    ("mpx", "Minneapolis", "MN", CENTRAL),
    ("eax", "Pleasant Hill", "MO", CENTRAL),
    ("sgf", "Springfield", "MO", CENTRAL),
    ("lsx", "St. Louis", "MO", CENTRAL),
    ("bis", "Bismarck", "ND", CENTRAL),
    ("fgf", "Grand Forks", "ND", CENTRAL),
    ("lbf", "North Platte", "NE", CENTRAL),
    ("oax", "Omaha", "NE", CENTRAL),
    ("gid", "Hastings", "NE", CENTRAL),
    ("abr", "Aberdeen", "SD", CENTRAL),
    ("fsd", "Sioux Falls", "SD", CENTRAL),
    ("grb", "Green Bay", "WI", CENTRAL),
    ("arx", "La Crosse", "WI", CENTRAL),
    ("mkx", "Milwaukee", "WI", CENTRAL),
    ("cys", "Cheyenne", "WY", CENTRAL),
    ("riw", "Riverton", "WY", CENTRAL),
    ("bmx", "Birmingham", "AL", SOUTHERN),
    ("hun", "Huntsville", "AL", SOUTHERN),
    ("mob", "Mobile", "AL", SOUTHERN),
    ("lzk", "Little Rock", "AR", SOUTHERN),
    ("ffc", "Atlanta", "GA", SOUTHERN),
    # UNR is the Rapid City, South Dakota office of the Central Region.
    ("unr", "Rapid City", "SD", CENTRAL),
    ("jax", "Jacksonville", "FL", SOUTHERN),
    ("eyw", "Key West", "FL", SOUTHERN),
    ("mlb", "Melbourne", "FL", SOUTHERN),
    ("mfl", "Miami", "FL", SOUTHERN),
    ("tlh", "Tallahassee", "FL", SOUTHERN),
    ("tbw", "Tampa Bay", "FL", SOUTHERN),
    ("lch", "Lake Charles", "LA", SOUTHERN),
    ("lix", "New Orleans", "LA", SOUTHERN),
    ("shv", "Shreveport", "LA", SOUTHERN),
    ("jan", "Jackson", "MS", SOUTHERN),
    ("abq", "Albuquerque", "NM", SOUTHERN),
    ("oun", "Norman", "OK", SOUTHERN),
    ("tsa", "Tulsa", "OK", SOUTHERN),
    ("sju", "San Juan", "PR", SOUTHERN),
    ("mrx", "Knoxville", "TN", SOUTHERN),
    ("meg", "Memphis", "TN", SOUTHERN),
    ("bna", "Nashville", "TN", SOUTHERN),
    ("ama", "Amarillo", "TX", SOUTHERN),
    ("bro", "Brownsville", "TX", SOUTHERN),
    ("crp", "Corpus Christi", "TX", SOUTHERN),
    ("elp", "El Paso", "TX", SOUTHERN),
    ("fwd", "Fort Worth", "TX", SOUTHERN),
    ("hgx", "Houston", "TX", SOUTHERN),
    ("lub", "Lubbock", "TX", SOUTHERN),
    ("maf", "Midland", "TX", SOUTHERN),
    ("sjt", "San Angelo", "TX", SOUTHERN),
    ("ewx", "San Antonio", "TX", SOUTHERN),
    ("http://pafc.arh.noaa.gov/", "Anchorage", "AK", ALASKA),
    ("http://pafg.arh.noaa.gov/", "Fairbanks", "AK", ALASKA),
    ("http://pajk.arh.noaa.gov/", "Juneau", "AK", ALASKA),
]


def region_rows():
    return [{"Key": k, "ID": rid, "Name": name} for k, (rid, name) in enumerate(REGIONS)]


def office_rows():
    return [{"Key": k, "ID": oid[:12], "Name": name, "Region": region, "USPS": str(STATES.index(state))}
            for k, (oid, name, state, region) in enumerate(OFFICES)]


def check(rows):
    by_state = {}
    for r in rows:
        by_state.setdefault(int(r["USPS"]), []).append(r["ID"])
    assert by_state[STATES.index("IN")] == ["iwx", "ind"]
    assert by_state[STATES.index("OR")] == ["pdt", "pqr", "mfr"]
    assert by_state[STATES.index("MA")] == ["box"]
