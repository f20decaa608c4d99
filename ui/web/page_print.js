// The printed page: a part of the page that only print shows, and the
// browser's print dialog opened on it.

mergeInto(LibraryManager.library, {
  // The printed page: a part of the page that only print shows, in CSS pixels
  // from the top-left corner of the paper.
  dm_print_begin: function() {
    var part = document.getElementById('printPage');
    part.textContent = '';
    part.appendChild(document.createElement('div')).className = 'sheet';
  },
  dm_print_text: function(left, top, text_ptr) {
    var part = document.getElementById('printPage');
    var span = document.createElement('span');
    span.textContent = UTF8ToString(text_ptr);
    span.style.left = left + 'px';
    span.style.top = top + 'px';
    part.lastChild.appendChild(span);
  },
  dm_print_new_page: function() {
    document.getElementById('printPage').appendChild(document.createElement('div')).className =
        'sheet';
  },
  // The print font's character width and line spacing, in CSS pixels.
  dm_print_column_width: function() {
    var probe = document.body.appendChild(document.createElement('span'));
    probe.className = 'printProbe';
    probe.textContent = '0000000000';
    var width = probe.getBoundingClientRect().width / 10;
    probe.remove();
    return width;
  },
  dm_print_line_height: function() {
    var probe = document.body.appendChild(document.createElement('span'));
    probe.className = 'printProbe';
    probe.textContent = '0';
    var height = probe.getBoundingClientRect().height;
    probe.remove();
    return height;
  },
  // Opens the browser's print dialog with the job's name as the page's title,
  // so that a printer that saves files offers it. False when this browser
  // cannot print a page.
  dm_print_open: function(title_ptr) {
    if (typeof window.print !== 'function') return 0;
    var title = document.title;
    document.title = UTF8ToString(title_ptr);
    document.body.classList.add('printing');
    var restore = function() {
      document.title = title;
      document.body.classList.remove('printing');
      window.removeEventListener('afterprint', restore);
    };
    window.addEventListener('afterprint', restore);
    try {
      window.print();
    } catch (e) {
      restore();
      return 0;
    }
    return 1;
  },
});
