import sys
try:
    from dbfread import DBF
except ImportError:
    sys.exit('dbfread is missing: install the Debian package python3-dbfread')
t = DBF(sys.argv[1], encoding='cp1252', char_decode_errors='strict')
print('|'.join('%s:%s%d' % (f.name, f.type, f.length) for f in t.fields))
for r in t:
    print('|'.join(r.values()))
