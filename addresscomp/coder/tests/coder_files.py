"""A reader of the coder's data files written from DATA-FORMATS.md alone (struct only), so that
the tests judge the C++ writer and readers against the documented layout, not against
themselves."""
import struct


class Refused(Exception):
    pass


def text(raw):
    return raw.split(b'\0', 1)[0].decode('cp1252')


def digits(raw):
    s = raw.decode('ascii', 'replace').lstrip(' ')
    n = 0
    while n < len(s) and s[n].isdigit():
        n += 1
    return int(s[:n]) if n else 0


def read_national_header(data, kind):
    if len(data) < 38:
        raise Refused('shorter than the national header')
    magic, version, year, month, day, length = struct.unpack_from('>4sHhhhI', data, 0)
    if magic != b'VKDZ' or data[16:20] != kind or version != 1:
        raise Refused('not a file of this kind')
    if length != len(data):
        raise Refused('length differs from the header')
    if 0 <= year < 100:
        year += 1900
    return {'year': year, 'month': month, 'day': day}


def table(data, offset, count, width):
    if count < 0 or offset > len(data) or count * width > len(data) - offset:
        raise Refused('a table lies outside the file')
    return [data[offset + n * width: offset + (n + 1) * width] for n in range(count)]


def read_dat(data):
    """duZari.dat: the date and the four tables as lists of dicts, ZIP records decoded with
    their city, abbreviation, county FIPS and time-zone code as the coder hands them out."""
    date = read_national_header(data, b'DAT ')
    if len(data) < 112:
        raise Refused('shorter than the table header')
    city_at, city_count = struct.unpack_from('>II', data, 38)
    abbreviation_at, abbreviation_count = struct.unpack_from('>II', data, 54)
    (zip_at,), (zip_count,) = struct.unpack_from('>I', data, 66), struct.unpack_from('>i', data, 78)
    (phone_at,), (phone_count,) = struct.unpack_from('>I', data, 82), struct.unpack_from('>i', data, 94)
    (county_at,), (last_county,) = struct.unpack_from('>I', data, 98), struct.unpack_from('>h', data, 110)
    if last_county < -1:
        raise Refused('negative county count')
    cities = [(text(r[:28]), struct.unpack('>h', r[28:30])[0]) for r in table(data, city_at, city_count, 30)]
    abbreviations = [text(r) for r in table(data, abbreviation_at, abbreviation_count, 13)]
    counties = []
    for r in table(data, county_at, last_county + 1, 135):
        counties.append({'fips': digits(r[0:5]), 'name': text(r[5:30]), 'zone': r[32:34].decode('ascii')})
    zips = []
    for r in table(data, zip_at, zip_count, 52):
        z, finance, lat, lon, city, county = struct.unpack_from('>iiffHh', r, 0)
        name, abbreviation_index = cities[city] if city < len(cities) else ('', -1)
        abbreviation = abbreviations[abbreviation_index] if 0 <= abbreviation_index < len(abbreviations) else ''
        if county < 0:
            fips, zone = 0, '  '
        elif county < len(counties):
            fips, zone = counties[county]['fips'], counties[county]['zone']
        else:
            fips, zone = 0, ''
        zips.append({'zip': z, 'finance': finance, 'latitude': lat, 'longitude': lon, 'city': name,
                     'abbreviation': abbreviation, 'fips': fips, 'zone': zone, 'key': text(r[20:26]),
                     'preferred_key': text(r[26:32]), 'indicator': chr(r[32]), 'state': text(r[33:35]),
                     'automation': chr(r[36]), 'facility': chr(r[39]), 'type': chr(r[40]),
                     'area_code': digits(r[41:44])})
    phones = []
    for r in table(data, phone_at, phone_count, 40):
        lat, lon, z = struct.unpack_from('>ffi', r, 0)
        area, exchange, value = struct.unpack_from('>hhh', r, 20)
        phones.append({'area_code': area, 'exchange': exchange, 'value': value, 'latitude': lat, 'longitude': lon,
                       'zip': z, 'code': chr(r[37]), 'state': text(r[38:40])})
    keys = [z['zip'] for z in zips]
    if keys != sorted(keys) or [c['fips'] for c in counties] != sorted(c['fips'] for c in counties):
        raise Refused('a table is not sorted')
    if [(p['area_code'], p['exchange']) for p in phones] != sorted((p['area_code'], p['exchange']) for p in phones):
        raise Refused('the phone table is not sorted')
    return {'date': date, 'cities': cities, 'counties': counties, 'zips': zips, 'phones': phones}


DIRECTIONALS = ['', 'N', 'S', 'E', 'W', 'NW', 'NE', 'SW', 'SE']
UNIT_DESIGNATORS = ['', 'APT', 'BLDG', 'DEPT', 'FL', 'LOT', 'RM', 'STE', 'TRLR', 'UNIT', 'SPC', 'PH', 'OFC', 'HNGR']
RECORD_TYPES = 'FGHMPRSAZE'


def read_str(data):
    """duZari.str: the date, the city list, and each ZIP's streets as (name, first detail,
    detail count) in file order."""
    date = read_national_header(data, b'STR ')
    if len(data) < 62:
        raise Refused('shorter than the street-file header')
    city_at, city_count, zip_at, zip_count, street_at, street_count = struct.unpack_from('>6I', data, 38)
    cities = [(text(r[:28]), text(r[28:30]), struct.unpack('>i', r[30:34])[0])
              for r in table(data, city_at, city_count, 34)]
    streets = [(text(r[:28]),) + struct.unpack('>II', r[28:36]) for r in table(data, street_at, street_count, 36)]
    zips = {}
    for r in table(data, zip_at, zip_count, 12):
        z, first, count = struct.unpack('>iII', r)
        if first + count > len(streets):
            raise Refused("a ZIP's streets lie outside the street list")
        zips[z] = streets[first:first + count]
    return {'date': date, 'cities': cities, 'zips': zips, 'streets': streets}


def read_nat(data):
    """duZari.nat: the date and the detail records as dicts of their documented fields."""
    date = read_national_header(data, b'NAT ')
    if len(data) < 50:
        raise Refused('shorter than the detail-file header')
    detail_at, detail_count, size = struct.unpack_from('>III', data, 38)
    if size != 152:
        raise Refused('detail records of another size')
    details = []
    for r in table(data, detail_at, detail_count, 152):
        z, plus4_low, plus4_high, county, district = struct.unpack_from('>iHHhh', r, 0)
        route_number, = struct.unpack_from('>H', r, 20)
        details.append({
            'zip': z, 'plus4_low': plus4_low, 'plus4_high': plus4_high, 'county': county, 'district': district,
            'type': RECORD_TYPES[r[12]], 'lacs': r[13], 'alternate': r[14],
            'pre': DIRECTIONALS[r[15]], 'post': DIRECTIONALS[r[16]], 'suffix_code': r[17],
            'unit': UNIT_DESIGNATORS[r[18]], 'route': (chr(r[19]) + '%03d' % route_number) if r[19] != 32 else '',
            'primary_parity': ' EOB'[r[22] // 4], 'suite_parity': ' EOB'[r[23]],
            'primary_numeric': bool(r[24] & 1), 'suite_numeric': bool(r[24] & 2),
            'primary_low': text(r[28:39]), 'primary_high': text(r[39:50]),
            'suite_low': text(r[50:61]), 'suite_high': text(r[61:72]), 'street': text(r[72:100]),
            'firm': text(r[100:140]), 'key': text(r[140:146]), 'urbanization': text(r[146:152])})
    return {'date': date, 'details': details}


def read_elot(data):
    """vkELOT.dat: (ZIP, route, add-on low, add-on high, signed sequence) in file order."""
    if len(data) < 16 or data[:4] != b'VKEL' or struct.unpack_from('>H', data, 4)[0] != 1:
        raise Refused('not an eLOT file of this version')
    count, at = struct.unpack_from('>II', data, 8)
    out = []
    for r in table(data, at, count, 16):
        z, route, low, high, sequence = struct.unpack('>i4sHHh2x', r)
        out.append((z, text(route), low, high, sequence))
    return out


def read_stelink(data):
    """vkSteLink.dat: (ZIP, add-on, primary, firm key, designator, number) in file order."""
    if len(data) < 16 or data[:4] != b'VKSL' or struct.unpack_from('>H', data, 4)[0] != 1:
        raise Refused('not a SuiteLink file of this version')
    count, at = struct.unpack_from('>II', data, 8)
    return [(struct.unpack_from('>i', r, 0)[0], struct.unpack_from('>H', r, 4)[0], text(r[8:20]), text(r[20:60]),
             text(r[60:64]), text(r[64:72])) for r in table(data, at, count, 72)]


def read_lacs(data):
    """vkLACS.dat: the add-on ranges as (ZIP, low, high) and the conversion records as dicts, in
    file order."""
    if len(data) < 24 or data[:4] != b'VKLC' or struct.unpack_from('>H', data, 4)[0] != 1:
        raise Refused('not a LACSLink file of this version')
    count, at, range_count, range_at = struct.unpack_from('>IIII', data, 8)
    ranges = [struct.unpack('>iHH', r) for r in table(data, range_at, range_count, 8)]
    records = []
    for r in table(data, at, count, 136):
        old_zip, = struct.unpack_from('>i', r, 0)
        new_zip, new_addon = struct.unpack_from('>iH', r, 68)
        records.append({
            'old_zip': old_zip, 'old_street': text(r[4:44]), 'old_primary': text(r[44:56]),
            'old_secondary': text(r[56:64]), 'kind': chr(r[64]), 'new_zip': new_zip, 'new_addon': new_addon,
            'new_primary': text(r[76:88]), 'new_pre': text(r[88:90]), 'new_street': text(r[90:118]),
            'new_suffix': text(r[118:122]), 'new_post': text(r[122:124]), 'new_unit': text(r[124:128]),
            'new_unit_number': text(r[128:136])})
    keys = [(r['old_zip'], r['old_street'].encode('cp1252'), r['old_primary'].encode('cp1252'),
             r['old_secondary'].encode('cp1252')) for r in records]
    if keys != sorted(keys) or len(set(keys)) != len(keys):
        raise Refused('the conversion records are not sorted, each key once')
    return {'ranges': ranges, 'records': records}


def read_dpv(data, with_version):
    """A delivery-point table: (version text or None, the 10-byte keys in file order)."""
    if len(data) < 16 or data[:4] != b'VKDP' or struct.unpack_from('>H', data, 4)[0] != 1:
        raise Refused('not a delivery-point table of this version')
    count, at = struct.unpack_from('>II', data, 8)
    keys = table(data, at, count, 10)
    if keys != sorted(set(keys)):
        raise Refused('the keys are not sorted, each once')
    version = text(data[16:48]) if with_version and at >= 48 else None
    return version, keys
