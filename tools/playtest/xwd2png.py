#!/usr/bin/env python3
# Converts an xwd dump (24/32-bit ZPixmap, as Xvfb writes) to PNG, optionally scaled down.
import struct, sys, zlib
src, dst = sys.argv[1], sys.argv[2]
scale = int(sys.argv[3]) if len(sys.argv) > 3 else 1
d = open(src, 'rb').read()
h = struct.unpack('>25I', d[:100])
hsize, w, hgt, bpl, ncolors = h[0], h[4], h[5], h[12], h[19]
bpp = h[11]
off = hsize + ncolors * 12
rows = []
for y in range(0, hgt, scale):
    line = d[off + y * bpl: off + y * bpl + w * (bpp // 8)]
    out = bytearray()
    step = bpp // 8
    for x in range(0, w, scale):
        b, g, r = line[x*step], line[x*step+1], line[x*step+2]
        out += bytes((r, g, b))
    rows.append(b'\x00' + bytes(out))
W, H = (w + scale - 1) // scale, len(rows)
def chunk(t, p): return struct.pack('>I', len(p)) + t + p + struct.pack('>I', zlib.crc32(t + p) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(b''.join(rows), 6)) + chunk(b'IEND', b'')
open(dst, 'wb').write(png)
