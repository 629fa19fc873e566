#!/usr/bin/python3
# Writes sample.dbf: the sample list that scripts/run opens, a dBase III table of twelve
# names and addresses. Every name, company and address in it is invented for this project;
# none belongs to a real person or business.
import struct
import datetime

FIELDS = [('FIRST', 12), ('LAST', 16), ('COMPANY', 24), ('ADDRESS', 30), ('CITY', 18),
          ('STATE', 2), ('ZIP', 10)]
RECORDS = [
    ('Marla', 'Fenwick', '', '118 Quarry Hollow Rd', 'Alder Falls', 'OR', '97402'),
    ('Deshawn', 'Okoro-Pratt', 'Brightloom Textiles', '4410 Tamber Ave Ste 2', 'Kestrel City', 'TX', '75019'),
    ('Ilse', 'Van Roek', '', '27 Pennyworth Ln', 'Marrow Bay', 'ME', '04101'),
    ('Tobias', 'Quillfeather', '', '903 N Ostrander St Apt 5B', 'Lindenport', 'OH', '43215'),
    ('Renata', 'Szabo-Hale', 'Hale & Finch Bakery', '62 Cobbler Row', 'Winthorpe', 'VT', '05401'),
    ('Amos', 'Delacroix-Byrd', '', 'PO Box 4471', 'Saltmeadow', 'NC', '27601'),
    ('Juniper', 'Achterberg', '', '1550 W Larkspur Blvd', 'Copper Ridge', 'AZ', '85004'),
    ('Kwame', 'Ellsworth', 'Ellsworth Surveying', '88 Granary Ct', 'Fallowfield', 'PA', '19103'),
    ('Priya', 'Montclaire', '', '7 Heronwood Dr', 'Bramble Springs', 'GA', '30303'),
    ('Olin', 'Ravensdale', '', '3021 Old Mill Pike', 'Thistlewood', 'KY', '40202'),
    ('Beatrix', 'Luneau', 'Luneau Design Studio', '410 Carrow St Fl 3', 'Harbor Vale', 'WA', '98101'),
    ('Cyrus', 'Pemberton-Ames', '', '56 Foxglove Ter', 'Eastmere', 'MN', '55401'),
]

today = datetime.date(2026, 1, 15)
record_length = 1 + sum(width for _, width in FIELDS)
header_length = 32 + 32 * len(FIELDS) + 1
out = bytearray(struct.pack('<BBBBIHH20x', 0x03, today.year - 1900, today.month, today.day,
                            len(RECORDS), header_length, record_length))
for name, width in FIELDS:
    out += struct.pack('<11sc4xBB14x', name.encode('ascii'), b'C', width, 0)
out += b'\r'
for record in RECORDS:
    out += b' ' + b''.join(value.encode('cp1252').ljust(width)[:width]
                           for value, (_, width) in zip(record, FIELDS))
out += b'\x1a'
with open('sample.dbf', 'wb') as f:
    f.write(out)
