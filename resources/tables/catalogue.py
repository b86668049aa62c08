# SPDX-License-Identifier: GPL-3.0-or-later
"""The imagery catalogue of the three services, the per-service imagery choice and the imagery filters.

Keys are stable: stored configurations hold them. 0 is "Not Assigned"; 1-149 the NWS radar sites; 150-163 the
NWS regional and national mosaics; 164-390 The Weather Channel; 391-506 AccuWeather. Key 24 is the Denver radar
FTG and key 168 TWC's "Africa Satellite"; the shipped choices point at 24, 391 and 183.
"""

NWS, ACU, TWC = 0, 1, 2

# NWS WSR-88D radar sites, in key order from 1: id, state, site name (the name the NWS radar pages use).
# FTG sits at key 24 ahead of VTX because configurations store 24 as the Denver radar.
RADARS = [
    ("TYX", "NY", "Montague"), ("AHG", "AK", "Kenai"), ("AIH", "AK", "Middleton Island"),
    ("BMX", "AL", "Birmingham"), ("EOX", "AL", "Fort Rucker"), ("HTX", "AL", "Huntsville"),
    ("MOB", "AL", "Mobile"), ("MXX", "AL", "Maxwell AFB"), ("LZK", "AR", "Little Rock"),
    ("SRX", "AR", "Fort Smith"), ("EMX", "AZ", "Tucson"), ("FSX", "AZ", "Flagstaff"), ("IWA", "AZ", "Phoenix"),
    ("YUX", "AZ", "Yuma"), ("BBX", "CA", "Beale AFB"), ("BHX", "CA", "Eureka"), ("DAX", "CA", "Sacramento"),
    ("EYX", "CA", "Edwards AFB"), ("NKX", "CA", "San Diego"), ("HNX", "CA", "San Joaquin Valley"),
    ("MUX", "CA", "San Francisco"), ("SOX", "CA", "Santa Ana Mountains"), ("VBX", "CA", "Vandenberg AFB"),
    ("FTG", "CO", "Denver"), ("VTX", "CA", "Los Angeles"), ("GJX", "CO", "Grand Junction"),
    ("PUX", "CO", "Pueblo"), ("LWX", "VA", "Sterling"), ("DOX", "DE", "Dover AFB"), ("AMX", "FL", "Miami"),
    ("BYX", "FL", "Key West"), ("EVX", "FL", "Eglin AFB"), ("JAX", "FL", "Jacksonville"),
    ("MLB", "FL", "Melbourne"), ("TBW", "FL", "Tampa Bay"), ("TLH", "FL", "Tallahassee"),
    ("JGX", "GA", "Robins AFB"), ("VAX", "GA", "Moody AFB"), ("FFC", "GA", "Atlanta"),
    ("HKI", "HI", "South Kauai"), ("HKM", "HI", "Kohala"), ("HMO", "HI", "Molokai"),
    ("HWA", "HI", "South Shore"), ("DMX", "IA", "Des Moines"), ("DVN", "IA", "Quad Cities"),
    ("CBX", "ID", "Boise"), ("SFX", "ID", "Pocatello"), ("ILX", "IL", "Lincoln"), ("LOT", "IL", "Chicago"),
    ("IND", "IN", "Indianapolis"), ("IWX", "IN", "Northern Indiana"), ("DDC", "KS", "Dodge City"),
    ("GLD", "KS", "Goodland"), ("ICT", "KS", "Wichita"), ("TWX", "KS", "Topeka"),
    ("HPX", "KY", "Fort Campbell"), ("JKL", "KY", "Jackson"), ("LVX", "KY", "Louisville"),
    ("PAH", "KY", "Paducah"), ("LCH", "LA", "Lake Charles"), ("LIX", "LA", "New Orleans"),
    ("POE", "LA", "Fort Polk"), ("SHV", "LA", "Shreveport"), ("BOX", "MA", "Boston"),
    ("EAX", "MO", "Kansas City"), ("CBW", "ME", "Houlton"), ("GYX", "ME", "Portland"),
    ("APX", "MI", "Gaylord"), ("DTX", "MI", "Detroit"), ("GRR", "MI", "Grand Rapids"),
    ("MQT", "MI", "Marquette"), ("DLH", "MN", "Duluth"), ("MPX", "MN", "Minneapolis"),
    ("LSX", "MO", "St. Louis"), ("SGF", "MO", "Springfield"), ("GWX", "MS", "Columbus AFB"),
    ("BLX", "MT", "Billings"), ("GGW", "MT", "Glasgow"), ("MSX", "MT", "Missoula"), ("TFX", "MT", "Great Falls"),
    ("LTX", "NC", "Wilmington"), ("MHX", "NC", "Morehead City"), ("RAX", "NC", "Raleigh"),
    ("BIS", "ND", "Bismarck"), ("MBX", "ND", "Minot AFB"), ("MVX", "ND", "Grand Forks"),
    ("LNX", "NE", "North Platte"), ("OAX", "NE", "Omaha"), ("UEX", "NE", "Hastings"),
    ("ABX", "NM", "Albuquerque"), ("FDX", "NM", "Cannon AFB"), ("HDX", "NM", "Holloman AFB"),
    ("ESX", "NV", "Las Vegas"), ("LRX", "NV", "Elko"), ("RGX", "NV", "Reno"), ("BGM", "NY", "Binghamton"),
    ("BUF", "NY", "Buffalo"), ("ENX", "NY", "Albany"), ("OKX", "NY", "New York City"),
    ("CLE", "OH", "Cleveland"), ("ILN", "OH", "Wilmington"), ("FDR", "OK", "Frederick"), ("INX", "OK", "Tulsa"),
    ("TLX", "OK", "Oklahoma City"), ("VNX", "OK", "Vance AFB"), ("MAX", "OR", "Medford"),
    ("PDT", "OR", "Pendleton"), ("RTX", "OR", "Portland"), ("CCX", "PA", "State College"),
    ("DIX", "PA", "Philadelphia"), ("PBZ", "PA", "Pittsburgh"), ("JUA", "PR", "San Juan"),
    ("CAE", "SC", "Columbia"), ("CLX", "SC", "Charleston"), ("GSP", "SC", "Greer"), ("ABR", "SD", "Aberdeen"),
    ("FSD", "SD", "Sioux Falls"), ("UDX", "SD", "Rapid City"), ("MRX", "TN", "Knoxville"),
    ("NQA", "TN", "Memphis"), ("OHX", "TN", "Nashville"), ("AMA", "TX", "Amarillo"),
    ("BRO", "TX", "Brownsville"), ("CRP", "TX", "Corpus Christi"), ("DFX", "TX", "Laughlin AFB"),
    ("DGX", "MS", "Jackson"), ("DYX", "TX", "Dyess AFB"), ("EPZ", "TX", "El Paso"),
    ("EWX", "TX", "Austin/San Antonio"), ("FWS", "TX", "Dallas/Fort Worth"), ("GRK", "TX", "Fort Hood"),
    ("HGX", "TX", "Houston"), ("LBB", "TX", "Lubbock"), ("MAF", "TX", "Midland"), ("SJT", "TX", "San Angelo"),
    ("ICX", "UT", "Cedar City"), ("MTX", "UT", "Salt Lake City"), ("AKQ", "VA", "Wakefield"),
    ("FCX", "VA", "Blacksburg"), ("CXX", "VT", "Burlington"), ("ATX", "WA", "Seattle"),
    ("OTX", "WA", "Spokane"), ("ARX", "WI", "La Crosse"), ("GRB", "WI", "Green Bay"),
    ("MKX", "WI", "Milwaukee"), ("RLX", "WV", "Charleston"), ("CYS", "WY", "Cheyenne"),
    ("RIW", "WY", "Riverton"), ("GUA", "GU", "Andersen AFB"),
]

# The RIDGE regional mosaics (file stem on the radar server) and the two national ones.
NWS_REGIONAL = [
    ("pacnorthwest", "Pacific Northwest"), ("northrockies", "Northern Rockies"),
    ("uppermissvly", "Upper Mississippi Valley"), ("centgrtlakes", "Central Great Lakes"),
    ("northeast", "Northeast"), ("pacsouthwest", "Pacific Southwest"), ("southrockies", "Southern Rockies"),
    ("southplains", "Southern Plains"), ("southmissvly", "Southern Mississippi Valley"),
    ("southeast", "Southeast"), ("alaska", "Alaska"), ("hawaii", "Hawaii"),
]
NWS_NATIONAL = [("latest", "US National Radar"), ("latest_Small", "US National Radar (small)")]
RIDGE_MOSAICS = "/ridge/Conus/RadarImg/"

TWC_HOST = "http://image.weather.com"
ACU_HOST = "http://sirocco.accuweather.com"


def sat(stem):
    return f"{TWC_HOST}/images/sat/{stem}sat_720x486.jpg"


def twc_map(kind, stem):
    return f"{TWC_HOST}/images/maps/{kind}/{stem}_720x486.jpg"


def twc_radar(stem):
    return f"{TWC_HOST}/web/radar/{stem}_large_usen.jpg"


# The Weather Channel, in key order from 164: region, country, state, name, URL.
def twc_world():
    rows = [("Asia", "Asia", "", "Asia Satellite", sat("asia")),
            ("Asia", "CN", "", "China Satellite", sat("china")),
            ("Asia", "IN", "", "India Satellite", sat("india")),
            ("Asia", "JP", "", "Japan Satellite", sat("japan")),
            ("Global", "Africa", "", "Africa Satellite", sat("africa")),
            ("Europe", "Europe", "", "Europe Satellite", sat("europe")),
            ("Europe", "GB", "", "United Kingdom Satellite", sat("uk")),
            ("Europe", "Europe", "", "Europe Temperatures", twc_map("world", "europe_curtemp")),
            ("Central America", "Central America", "", "Central America Satellite", sat("camerica")),
            ("Central America", "Caribbean", "", "Caribbean Satellite", sat("carib")),
            ("Central America", "MX", "", "Mexico Satellite", sat("mexico")),
            ("South America", "South America", "", "South America Satellite", sat("samerica")),
            ("South America", "BR", "", "Brazil Satellite", sat("brazil")),
            ("South America", "AR", "", "Argentina Satellite", sat("argentina")),
            ("South America", "South America", "", "Northern South America", sat("nsamerica")),
            ("South America", "South America", "", "Southern South America", sat("ssamerica")),
            ("South America", "South America", "", "South America Temperatures",
             twc_map("world", "samerica_curtemp")),
            ("Global", "Atlantic", "", "Atlantic Satellite", sat("atlantic")),
            ("Global", "Pacific", "", "Pacific Satellite", sat("pacific")),
            ("Global", "World", "", "World Satellite", sat("world")),
            ("Global", "Australia", "", "Australia Satellite", sat("australia")),
            ("Global", "Middle East", "", "Middle East Satellite", sat("mideast")),
            ("Global", "Indian Ocean", "", "Indian Ocean Satellite", sat("indianocean")),
            ("Global", "World", "", "World Current Weather", twc_map("world", "world_curwx")),
            ("Global", "World", "", "World Temperatures", twc_map("world", "world_curtemp")),
            ("Global", "World", "", "World Forecast Highs", twc_map("world", "world_fcsthi")),
            ("Global", "World", "", "World Jet Stream", twc_map("world", "world_jetstream"))]
    return rows


def twc_north_america():
    us = [("US Radar", twc_radar("us_radar_plus")), ("US Satellite", sat("us")),
          ("US Satellite and Radar", sat("usrad")), ("US Current Weather", twc_map("current", "curwx")),
          ("US Current Temperatures", twc_map("current", "acttemp")),
          ("US Feels Like", twc_map("current", "feelslike")), ("US Heat Index", twc_map("current", "heatindex")),
          ("US Wind Chill", twc_map("current", "windchill")), ("US Dew Points", twc_map("current", "dewpoint")),
          ("US Humidity", twc_map("current", "humidity")), ("US Current Winds", twc_map("current", "winds")),
          ("US Visibility", twc_map("current", "visibility")), ("US UV Index", twc_map("current", "uvindex")),
          ("US 24-Hour Temp Change", twc_map("current", "tempchange")),
          ("US 24-Hour Rainfall", twc_map("current", "precip24")),
          ("US Snow Cover", twc_map("current", "snowcover")), ("US Fronts", twc_map("current", "fronts")),
          ("US Jet Stream", twc_map("current", "jetstream")), ("US Pressure", twc_map("current", "pressure"))]
    for day in range(1, 6):
        us.append((f"US Forecast Day {day}", twc_map("forecast", f"fcstwx_day{day}")))
    for day in range(1, 6):
        us.append((f"US Forecast Highs Day {day}", twc_map("forecast", f"fcsthi_day{day}")))
    for day in range(1, 6):
        us.append((f"US Forecast Lows Day {day}", twc_map("forecast", f"fcstlo_day{day}")))
    for day in range(1, 4):
        us.append((f"US Precip Forecast Day {day}", twc_map("forecast", f"fcstprecip_day{day}")))
    us += [("US Severe Outlook", twc_map("special", "severe_outlook")),
           ("US Snowfall Forecast", twc_map("forecast", "fcstsnow")),
           ("US Drought Monitor", twc_map("special", "drought")),
           ("US Air Quality", twc_map("special", "airquality")), ("US Pollen", twc_map("special", "pollen")),
           ("US Cold and Flu", twc_map("special", "coldflu")),
           ("US Fire Danger", twc_map("special", "firedanger")), ("US Frost", twc_map("special", "frost")),
           ("US Airport Delays", twc_map("special", "airportdelays")),
           ("US Watches and Warnings", twc_map("special", "warnings")),
           ("US Lightning", twc_map("current", "lightning")),
           ("US 6-10 Day Temperatures", twc_map("forecast", "outlook610_temp")),
           ("US 6-10 Day Precipitation", twc_map("forecast", "outlook610_precip")),
           ("US 30-Day Temperatures", twc_map("forecast", "outlook30_temp")),
           ("US 30-Day Precipitation", twc_map("forecast", "outlook30_precip"))]
    canada = [("Canada Radar", twc_radar("ca_radar_plus")), ("Canada Satellite", sat("canada")),
              ("Canada Current Weather", twc_map("current", "ca_curwx")),
              ("Canada Temperatures", twc_map("current", "ca_acttemp")),
              ("Canada Forecast Highs", twc_map("forecast", "ca_fcsthi")),
              ("Canada Forecast Lows", twc_map("forecast", "ca_fcstlo")),
              ("Canada Fronts", twc_map("current", "ca_fronts")),
              ("Canada Jet Stream", twc_map("current", "ca_jetstream")),
              ("Eastern Canada Radar", twc_radar("ca_east_radar")),
              ("Western Canada Radar", twc_radar("ca_west_radar")),
              ("Eastern Canada Satellite", sat("ecanada")), ("Western Canada Satellite", sat("wcanada"))]
    mexico = [("Mexico Temperatures", twc_map("current", "mx_acttemp")),
              ("Mexico Current Weather", twc_map("current", "mx_curwx")),
              ("Mexico Forecast", twc_map("forecast", "mx_fcstwx"))]
    continent = [("North America Satellite", sat("namerica")),
                 ("North America Temperatures", twc_map("current", "na_acttemp")),
                 ("North America Fronts", twc_map("current", "na_fronts")),
                 ("North America Jet Stream", twc_map("current", "na_jetstream"))]
    rows = [("North America", "US", "", n, u) for n, u in us]
    rows += [("North America", "CA", "", n, u) for n, u in canada]
    rows += [("North America", "MX", "", n, u) for n, u in mexico]
    rows += [("North America", "North America", "", n, u) for n, u in continent]
    return rows


def twc_marine():
    areas = [("Atlantic", "Atlantic Hurricane Satellite", sat("tropatl")),
             ("Pacific", "Eastern Pacific Hurricane Sat", sat("tropepac")),
             ("Gulf of Mexico", "Gulf of Mexico Satellite", sat("gulf")),
             ("Atlantic", "Atlantic Sea Temperatures", twc_map("special", "atl_seatemp")),
             ("Pacific", "Pacific Sea Temperatures", twc_map("special", "pac_seatemp")),
             ("Atlantic", "Atlantic Wave Heights", twc_map("special", "atl_waves")),
             ("Pacific", "Pacific Wave Heights", twc_map("special", "pac_waves")),
             ("US", "US Coastal Winds", twc_map("special", "coastal_winds"))]
    return [("Marine", country, "", name, url) for country, name, url in areas]


# US regions: region, radar/map code, title, cities with a metro radar (code, state, name).
TWC_US_REGIONS = [
    ("Alaska", "ak", "Alaska", []),
    ("Hawaii", "hi", "Hawaii", []),
    ("Central", "c", "Central", [("mci", "MO", "Kansas City"), ("stl", "MO", "St. Louis"),
                                 ("oma", "NE", "Omaha"), ("ict", "KS", "Wichita"),
                                 ("dsm", "IA", "Des Moines"), ("sgf", "MO", "Springfield")]),
    ("East", "e", "East", []),
    ("East Central", "ec", "East Central", [("was", "DC", "Washington"), ("bal", "MD", "Baltimore"),
                                            ("ric", "VA", "Richmond"), ("sdf", "KY", "Louisville"),
                                            ("cvg", "OH", "Cincinnati")]),
    ("Midwest", "mw", "Midwest", []),
    ("North Central", "nc", "North Central", [("chi", "IL", "Chicago"), ("dtw", "MI", "Detroit"),
                                              ("msp", "MN", "Minneapolis"), ("mke", "WI", "Milwaukee"),
                                              ("ind", "IN", "Indianapolis"), ("far", "ND", "Fargo")]),
    ("Northeast", "ne", "Northeast", [("bos", "MA", "Boston"), ("nyc", "NY", "New York"),
                                      ("phl", "PA", "Philadelphia"), ("hfd", "CT", "Hartford"),
                                      ("pvd", "RI", "Providence"), ("alb", "NY", "Albany"),
                                      ("buf", "NY", "Buffalo"), ("btv", "VT", "Burlington"),
                                      ("pwm", "ME", "Portland"), ("syr", "NY", "Syracuse"),
                                      ("pit", "PA", "Pittsburgh")]),
    ("Northwest", "nw", "Northwest", [("sea", "WA", "Seattle"), ("pdx", "OR", "Portland"),
                                      ("geg", "WA", "Spokane"), ("boi", "ID", "Boise"),
                                      ("eug", "OR", "Eugene"), ("mso", "MT", "Missoula"),
                                      ("gtf", "MT", "Great Falls")]),
    ("South Central", "sc", "South Central", [("dfw", "TX", "Dallas"), ("hou", "TX", "Houston"),
                                              ("sat", "TX", "San Antonio"), ("aus", "TX", "Austin"),
                                              ("okc", "OK", "Oklahoma City"), ("msy", "LA", "New Orleans")]),
    ("Southeast", "se", "Southeast", [("atl", "GA", "Atlanta"), ("mia", "FL", "Miami"),
                                      ("mco", "FL", "Orlando"), ("tpa", "FL", "Tampa"),
                                      ("jax", "FL", "Jacksonville"), ("clt", "NC", "Charlotte"),
                                      ("rdu", "NC", "Raleigh"), ("bna", "TN", "Nashville"),
                                      ("mem", "TN", "Memphis"), ("bhm", "AL", "Birmingham")]),
    ("Southwest", "sw", "Southwest", [("phx", "AZ", "Phoenix"), ("tus", "AZ", "Tucson"),
                                      ("abq", "NM", "Albuquerque"), ("las", "NV", "Las Vegas"),
                                      ("elp", "TX", "El Paso"), ("san", "CA", "San Diego")]),
    ("West", "w", "West", [("lax", "CA", "Los Angeles"), ("sfo", "CA", "San Francisco"),
                           ("smf", "CA", "Sacramento"), ("fat", "CA", "Fresno"), ("rno", "NV", "Reno")]),
    ("West Central", "wc", "West Central", [("den", "CO", "Denver"), ("slc", "UT", "Salt Lake City"),
                                            ("cos", "CO", "Colorado Springs"), ("cys", "WY", "Cheyenne"),
                                            ("gjt", "CO", "Grand Junction"), ("rap", "SD", "Rapid City")]),
]


def twc_us_regions():
    rows = []
    for region, code, title, metros in TWC_US_REGIONS:
        rows.append((region, "US", "", f"{title} Radar", twc_radar(f"us_{code}_9regradar")))
        rows.append((region, "US", "", f"{title} Satellite", sat(f"us_{code}_reg")))
        if region != "Hawaii":
            rows.append((region, "US", "", f"{title} Temperatures", twc_map("current", f"us_{code}_acttemp")))
        if region not in ("Alaska", "Hawaii"):
            rows.append((region, "US", "", f"{title} Forecast", twc_map("forecast", f"us_{code}_fcstwx")))
        for metro, state, name in metros:
            rows.append((region, "US", state, f"{name} Radar", twc_radar(f"us_{metro}_metroradar")))
    return rows


def acu_sat(code, band="IR", prefix="isa"):
    return f"{ACU_HOST}/sat_mosaic_640x480_public/{band}/{prefix}{code}"


def acu_radar(code):
    return f"{ACU_HOST}/nx_mosaic_640x480_public/sir/inmasir{code}"


ACU_INTERNATIONAL = [
    ("Africa", "Africa", "afr"), ("Asia", "Asia", "asi"), ("Australia", "Australia", "aus"),
    ("Europe", "Europe", "eur"), ("Middle East", "Middle East", "mde"), ("IN", "India", "ind"),
    ("JP", "Japan", "jpn"), ("CN", "China", "chn"), ("South America", "South America", "sam"),
    ("Central America", "Central America", "cam"), ("Caribbean", "Caribbean", "car"), ("MX", "Mexico", "mex"),
    ("North America", "North America", "nam"), ("GB", "United Kingdom", "ukd"), ("NZ", "New Zealand", "nzl"),
    ("Indonesia", "Indonesia", "idn"), ("Philippines", "Philippines", "phl"), ("Antarctica", "Antarctica", "ant"),
    ("Arctic", "Arctic", "arc"),
]
ACU_MARINE = [
    ("Atlantic", "Tropical Atlantic", "tatl"), ("Atlantic", "North Atlantic", "natl"),
    ("Pacific", "Eastern Pacific", "epac"), ("Pacific", "Central Pacific", "cpac"),
    ("Pacific", "Western Pacific", "wpac"), ("Gulf of Mexico", "Gulf of Mexico", "gulf"),
    ("Gulf of Alaska", "Gulf of Alaska", "goa"),
]
# "Radar", "Satelite" and "Satelite(Visible)" keep the spelling that configurations and users know.
ACU_NATIONAL = [
    ("US", "Radar", acu_radar("us")), ("US", "Satelite", acu_sat("us")),
    ("US", "Satelite(Visible)", acu_sat("us", "VS", "isavs")),
    ("US", "Satelite(Enhanced)", acu_sat("us", "EI", "isaei")),
    ("US", "Satelite(Water Vapor)", acu_sat("us", "WV", "isawv")),
    ("CA", "Radar", acu_radar("ca")), ("CA", "Satelite", acu_sat("ca")),
    ("CA", "Satelite(Visible)", acu_sat("ca", "VS", "isavs")),
]
# The URL stems the image loop completes with a regional, state or province id.
ACU_REGION_STEMS = [
    ("R", "Radar Mosaic", acu_radar("")), ("S", "Satellite Mosaic", acu_sat("", "IR", "isar")),
    ("RE", "State Radar", f"{ACU_HOST}/nx_mosaic_640x480_public/ser/inmaser"),
    ("SV", "Visible Satellite Mosaic", acu_sat("", "VS", "isavs")),
]
ACU_REGIONAL = [("NE", "Northeast"), ("SE", "Southeast"), ("MW", "Midwest"), ("SC", "South Central"),
                ("NW", "Northwest"), ("SW", "Southwest")]
# The 50 states, the District of Columbia and the five inhabited territories.
ACU_STATES = [
    ("AL", "Alabama"), ("AK", "Alaska"), ("AZ", "Arizona"), ("AR", "Arkansas"), ("CA", "California"),
    ("CO", "Colorado"), ("CT", "Connecticut"), ("DE", "Delaware"), ("DC", "District of Columbia"),
    ("FL", "Florida"), ("GA", "Georgia"), ("HI", "Hawaii"), ("ID", "Idaho"), ("IL", "Illinois"),
    ("IN", "Indiana"), ("IA", "Iowa"), ("KS", "Kansas"), ("KY", "Kentucky"), ("LA", "Louisiana"),
    ("ME", "Maine"), ("MD", "Maryland"), ("MA", "Massachusetts"), ("MI", "Michigan"), ("MN", "Minnesota"),
    ("MS", "Mississippi"), ("MO", "Missouri"), ("MT", "Montana"), ("NE", "Nebraska"), ("NV", "Nevada"),
    ("NH", "New Hampshire"), ("NJ", "New Jersey"), ("NM", "New Mexico"), ("NY", "New York"),
    ("NC", "North Carolina"), ("ND", "North Dakota"), ("OH", "Ohio"), ("OK", "Oklahoma"), ("OR", "Oregon"),
    ("PA", "Pennsylvania"), ("RI", "Rhode Island"), ("SC", "South Carolina"), ("SD", "South Dakota"),
    ("TN", "Tennessee"), ("TX", "Texas"), ("UT", "Utah"), ("VT", "Vermont"), ("VA", "Virginia"),
    ("WA", "Washington"), ("WV", "West Virginia"), ("WI", "Wisconsin"), ("WY", "Wyoming"),
    ("PR", "Puerto Rico"), ("GU", "Guam"), ("VI", "Virgin Islands"), ("AS", "American Samoa"),
    ("MP", "Northern Mariana Islands"),
]
ACU_PROVINCES = [("BC", "British Columbia"), ("AB", "Alberta"), ("SK", "Saskatchewan"), ("MB", "Manitoba"),
                 ("ON", "Ontario"), ("QC", "Quebec"), ("NB", "New Brunswick"), ("NS", "Nova Scotia")]


def image_rows():
    rows = [{"Key": 0, "Country": "Not Assigned", "Name": "Not Assigned"}]

    def add(service, country, region, name, url="", state="", image_id=""):
        rows.append({"Key": len(rows), "Service": service, "Country": country, "Region": region, "State": state,
                     "ID": image_id, "Name": name, "URL": url})

    for site, state, name in RADARS:
        add(NWS, "US", "Local", name, state=state, image_id=site)
    for stem, name in NWS_REGIONAL:
        add(NWS, "US", "Regional", name, RIDGE_MOSAICS + stem + ".gif")
    for stem, name in NWS_NATIONAL:
        add(NWS, "US", "National", name, RIDGE_MOSAICS + stem + ".gif")

    for region, country, state, name, url in twc_world() + twc_north_america() + twc_marine() + twc_us_regions():
        add(TWC, country, region, name, url, state)

    add(ACU, "World", "Global", "World", acu_sat("wmerc"))
    for country, name, code in ACU_INTERNATIONAL:
        add(ACU, country, "International", name, acu_sat(code))
    for country, name, code in ACU_MARINE:
        add(ACU, country, "Marine", name, acu_sat(code))
    for country, name, url in ACU_NATIONAL:
        add(ACU, country, "National", name, url)
    for image_id, name, url in ACU_REGION_STEMS:
        add(ACU, "US", "Region", name, url, image_id=image_id)
    for image_id, name in ACU_REGIONAL:
        add(ACU, "US", "Regional", f"{name} Radar", image_id=image_id)
        add(ACU, "US", "Regional", f"{name} Satellite", image_id=image_id)
    for code, name in ACU_STATES:
        add(ACU, "US", "State", name, state=code, image_id=code)
    for code, name in ACU_PROVINCES:
        add(ACU, "CA", "Province", name, state=code, image_id=code)
    rows.append({"Key": len(rows), "Service": ACU})
    return rows


def option_rows():
    return [{"Key": "0", "Service": NWS, "Filter": 0, "Location": 24, "ID": "FTG"},
            {"Key": "1", "Service": ACU, "Filter": 26, "Location": 391},
            {"Key": "2", "Service": TWC, "Filter": 3, "Location": 183}]


# Filters in key order: service (None: never shown), country, region, name.
FILTERS = [
    (NWS, "US", "Local", "Local"), (NWS, "US", "Regional", "Regional"), (NWS, "US", "National", "National"),
    (TWC, "Not Assigned", "Global", "Global"), (TWC, "Not Assigned", "Asia", "Asia"),
    (TWC, "US", "North America", "North America"), (TWC, "Not Assigned", "South America", "South America"),
    (TWC, "Not Assigned", "Central America", "Central America"), (TWC, "Not Assigned", "Europe", "Europe"),
    (TWC, "US", "Alaska", "US - Alaska"), (TWC, "US", "Central", "Central - US"),
    (TWC, "US", "Hawaii", "US - Hawaii"), (TWC, "US", "Midwest", "Midwest - US"),
    (TWC, "US", "East", "Eastern - US"), (TWC, "US", "East Central", "East Central - US"),
    (TWC, "US", "West", "Western - US"), (TWC, "US", "West Central", "West Central - US"),
    (None, "Not Assigned", "", ""),
    (TWC, "US", "North Central", "North Central - US"), (TWC, "US", "Northeast", "Northeast - US"),
    (TWC, "US", "Northwest", "Northwest - US"),
    (None, "Not Assigned", "", ""),
    (TWC, "US", "South Central", "South Central - US"), (TWC, "US", "Southeast", "Southeast -US"),
    (TWC, "US", "Southwest", "Southwest - US"), (TWC, "Not Assigned", "Marine", "Marine"),
    (ACU, "Not Assigned", "Global", "World"), (ACU, "Not Assigned", "International", "International"),
    (ACU, "US", "National", "United States"), (ACU, "US", "Regional", "Regional US"),
    (ACU, "US", "State", "State US"),
    (None, "Not Assigned", "", ""),
    (ACU, "CA", "National", "Canada"), (ACU, "CA", "Province", "Province CA"),
    (None, "Not Assigned", "", ""),
    (ACU, "Not Assigned", "Marine", "Marine"),
]


def filter_text(service, country, region):
    text = f"Service={service} and Region='{region}'"
    if region == "National" and service == ACU:
        text += f" and Country='{country}'"
    return text


def filter_rows():
    rows = []
    for key, (service, country, region, name) in enumerate(FILTERS):
        row = {"Key": key, "Country": country, "Region": region, "Name": name}
        if service is not None:
            row["Service"] = service
            row["Filter"] = filter_text(service, country, region)
        rows.append(row)
    return rows


def check(images, filters, options):
    def count(service, region, country=None):
        return sum(1 for r in images if r.get("Service") == service and r.get("Region") == region
                   and (country is None or r.get("Country") == country))

    expected = {
        (NWS, "Local"): 149, (NWS, "Regional"): 12, (NWS, "National"): 2,
        (ACU, "Global"): 1, (ACU, "International"): 19, (ACU, "Marine"): 7, (ACU, "National"): 8,
        (ACU, "Region"): 4, (ACU, "Regional"): 12, (ACU, "State"): 56, (ACU, "Province"): 8,
        (TWC, "Global"): 11, (TWC, "Asia"): 4, (TWC, "Europe"): 3, (TWC, "Central America"): 3,
        (TWC, "South America"): 6, (TWC, "North America"): 71, (TWC, "Marine"): 8, (TWC, "Alaska"): 3,
        (TWC, "Hawaii"): 2, (TWC, "Central"): 10, (TWC, "East"): 4, (TWC, "East Central"): 9,
        (TWC, "Midwest"): 4, (TWC, "North Central"): 10, (TWC, "Northeast"): 15, (TWC, "Northwest"): 11,
        (TWC, "South Central"): 10, (TWC, "Southeast"): 14, (TWC, "Southwest"): 10, (TWC, "West"): 9,
        (TWC, "West Central"): 10,
    }
    for (service, region), n in expected.items():
        got = count(service, region)
        if got != n:
            raise SystemExit(f"ImageSet: service {service} region {region}: {got} rows, expected {n}")
    by_key = {r["Key"]: r for r in images}
    assert by_key[24]["ID"] == "FTG"
    assert by_key[168]["Name"] == "Africa Satellite" and by_key[168]["Service"] == TWC
    assert [r["Service"] for r in images[1:164]] == [NWS] * 163
    assert [r["Service"] for r in images[164:391]] == [TWC] * 227
    assert [r["Service"] for r in images[391:]] == [ACU] * 116
    ids = [r["ID"] for r in images[1:150]]
    assert len(set(ids)) == 149
    # Every filter selects at least one image and every shown image has a filter of its service and region.
    for f in filters:
        if "Service" in f:
            assert count(f["Service"], f["Region"]) > 0, f
    for o in options:
        image = by_key[o["Location"]]
        f = filters[o["Filter"]]
        assert image["Service"] == o["Service"] == f["Service"] and image["Region"] == f["Region"], o
    assert count(ACU, "National", "US") == 5 and count(ACU, "National", "CA") == 3
