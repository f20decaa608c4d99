#!/usr/bin/env python3
"""Assembles the web page from the program's build and the page's files.

  assemble_page.py artwork FLAG.bmp PROGRAM.ico OUT_DIR
      the flag as flag.png and the program's largest icon as icon.png
  assemble_page.py site OUT_DIR PROGRAM.js PROGRAM.wasm ARTWORK_DIR SOURCE_DIR NAMES.json
      the folder a static host serves: index.html, the program (under the
      names it was built with), the style, the pictures, the manifest and the
      service worker that keeps them
  assemble_page.py single OUT.html PROGRAM.js ARTWORK_DIR SOURCE_DIR NAMES.json
      one self-contained file: everything inline, opened from disk
  assemble_page.py zip OUT.zip SITE_DIR FOLDER_NAME
      the site folder in a zip, the same bytes for the same files

NAMES.json holds the names the page shows: caption, title, description, version.
Nothing is fetched: every input is a file of the build.
"""
import base64
import hashlib
import json
import os
import shutil
import struct
import sys
import zipfile
import zlib

PROGRAM = 'drawmate-zuvivad'


def png(width, height, rows, colour_type, palette=None):
    """A PNG of `rows` (bytes per row, each starting with its filter byte)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)
    out = b'\x89PNG\r\n\x1a\n'
    out += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0))
    if palette is not None:
        out += chunk(b'PLTE', palette)
    out += chunk(b'IDAT', zlib.compress(b''.join(rows), 9))
    out += chunk(b'IEND', b'')
    return out


def flag_png(bmp):
    """The 8-bit palette bitmap as a palette PNG: the same pixels, smaller."""
    if bmp[:2] != b'BM':
        raise SystemExit('the flag is not a bitmap')
    offset = struct.unpack_from('<I', bmp, 10)[0]
    header = struct.unpack_from('<I', bmp, 14)[0]
    width, height = struct.unpack_from('<ii', bmp, 18)
    bits = struct.unpack_from('<H', bmp, 28)[0]
    colours = struct.unpack_from('<I', bmp, 46)[0] or 256
    if bits != 8:
        raise SystemExit('the flag is not 8 bits to the pixel')
    table = bmp[14 + header:14 + header + 4 * colours]
    palette = b''.join(bytes((table[i + 2], table[i + 1], table[i])) for i in range(0, len(table), 4))
    stride = (width + 3) // 4 * 4
    bottom_up = height > 0
    height = abs(height)
    rows = []
    for y in range(height):
        source_row = height - 1 - y if bottom_up else y
        start = offset + source_row * stride
        rows.append(b'\x00' + bmp[start:start + width])
    return png(width, height, rows, 3, palette)


def largest_icon_png(ico):
    """The largest picture of an .ico that holds it as a PNG."""
    count = struct.unpack_from('<H', ico, 4)[0]
    best = None
    for i in range(count):
        width, _, _, _, _, _, size, offset = struct.unpack_from('<BBBBHHII', ico, 6 + 16 * i)
        data = ico[offset:offset + size]
        width = width or 256
        if data[:8] == b'\x89PNG\r\n\x1a\n' and (best is None or width > best[0]):
            best = (width, data)
    if best is None:
        raise SystemExit('the icon holds no PNG picture')
    return best[1]


def read(path, mode='r'):
    with open(path, mode) as f:
        return f.read()


def write(path, data):
    with open(path, 'wb' if isinstance(data, bytes) else 'w') as f:
        f.write(data)


def fill(template, values):
    for key, value in values.items():
        template = template.replace('@' + key + '@', value)
    return template


def html_text(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')


def sha256_source(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def page(source_dir, names, policy, head_links, body_scripts):
    return fill(read(os.path.join(source_dir, 'index.html')), {
        'CONTENT_SECURITY_POLICY': policy,
        'WINDOW_CAPTION': html_text(names['caption']),
        'APPLICATION_TITLE': html_text(names['title']),
        'HEAD_LINKS': head_links,
        'BODY_SCRIPTS': body_scripts,
    })


# Everything comes from the page's own origin; the program's code may be
# compiled, and nothing else runs, loads or leaves.
SITE_POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
               "img-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; "
               "object-src 'none'; base-uri 'none'; form-action 'none'")


def site(out, program_js, program_wasm, artwork, source_dir, names):
    os.makedirs(out, exist_ok=True)
    # The program's loader asks for its .wasm by the name it was built with.
    js, wasm = os.path.basename(program_js), os.path.basename(program_wasm)
    shutil.copyfile(program_js, os.path.join(out, js))
    shutil.copyfile(program_wasm, os.path.join(out, wasm))
    for name in ('flag.png', 'icon.png'):
        shutil.copyfile(os.path.join(artwork, name), os.path.join(out, name))
    for name in ('drawmate.css', 'start.js'):
        shutil.copyfile(os.path.join(source_dir, name), os.path.join(out, name))
    write(os.path.join(out, 'manifest.webmanifest'),
          fill(read(os.path.join(source_dir, 'manifest.webmanifest.in')),
               {'APPLICATION_TITLE': names['title'], 'DESCRIPTION': names['description']}))
    # The program's loader and its code are fetched at once, not each after
    # what comes before it, and the flag beside the style that shows it, not
    # once the program has made the window it stands in.
    head = ('<link rel="icon" href="icon.png">\n<link rel="manifest" href="manifest.webmanifest">\n'
            '<link rel="stylesheet" href="drawmate.css">\n'
            '<link rel="preload" href="%s" as="script">\n'
            '<link rel="preload" href="%s" as="fetch" type="application/wasm" crossorigin>\n'
            '<link rel="preload" href="flag.png" as="image">' % (js, wasm))
    # Offline working is set up beside the program, not before it: the
    # program's code need not wait for that small file to come.
    body = '<script src="start.js" async></script>\n<script src="%s"></script>' % js
    write(os.path.join(out, 'index.html'), page(source_dir, names, SITE_POLICY, head, body))
    # The cache's name follows the files, so that a new build replaces them.
    kept = ['index.html', 'drawmate.css', 'start.js', js, wasm, 'flag.png', 'icon.png',
            'manifest.webmanifest']
    digest = hashlib.sha256()
    for name in kept:
        digest.update(name.encode() + b'\0' + read(os.path.join(out, name), 'rb'))
    write(os.path.join(out, 'sw.js'), fill(read(os.path.join(source_dir, 'sw.js.in')), {
        'CACHE_NAME': '%s-%s-%s' % (PROGRAM, names['version'], digest.hexdigest()[:16]),
        'FILES': json.dumps(['./'] + kept),
    }))


def data_uri(path, kind):
    return 'data:%s;base64,%s' % (kind, base64.b64encode(read(path, 'rb')).decode())


def single(out, program_js, artwork, source_dir, names):
    style = read(os.path.join(source_dir, 'drawmate.css')).replace(
        'url("flag.png")', 'url("%s")' % data_uri(os.path.join(artwork, 'flag.png'), 'image/png'))
    script = read(program_js)
    if '</script' in script.lower():
        raise SystemExit('the program holds a closing script tag and cannot be put inline')
    # Inline parts are allowed by their digests only, so nothing else can run;
    # the program reads its own code from the data: address inside it.
    policy = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src %s; img-src data:; "
              "connect-src data:; object-src 'none'; base-uri 'none'; form-action 'none'"
              % (sha256_source(script), sha256_source(style)))
    head = '<link rel="icon" href="%s">\n<style>%s</style>' % (
        data_uri(os.path.join(artwork, 'icon.png'), 'image/png'), style)
    write(out, page(source_dir, names, policy, head, '<script>%s</script>' % script))


def zip_site(out, site_dir, folder):
    with zipfile.ZipFile(out + '.part', 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for name in sorted(os.listdir(site_dir)):
            info = zipfile.ZipInfo(folder + '/' + name, date_time=(1980, 1, 1, 0, 0, 0))
            info.external_attr = 0o644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, read(os.path.join(site_dir, name), 'rb'))
    os.replace(out + '.part', out)


def main(argv):
    command = argv[1] if len(argv) > 1 else ''
    if command == 'artwork' and len(argv) == 5:
        os.makedirs(argv[4], exist_ok=True)
        write(os.path.join(argv[4], 'flag.png'), flag_png(read(argv[2], 'rb')))
        write(os.path.join(argv[4], 'icon.png'), largest_icon_png(read(argv[3], 'rb')))
    elif command == 'site' and len(argv) == 8:
        site(argv[2], argv[3], argv[4], argv[5], argv[6], json.loads(read(argv[7])))
    elif command == 'single' and len(argv) == 7:
        single(argv[2], argv[3], argv[4], argv[5], json.loads(read(argv[6])))
    elif command == 'zip' and len(argv) == 5:
        zip_site(argv[2], argv[3], argv[4])
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
