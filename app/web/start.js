// Makes the page work offline once it has been opened: its service worker
// keeps the page's own files, and nothing else.
if ('serviceWorker' in navigator && (location.protocol === 'https:' || location.protocol === 'http:')) {
  navigator.serviceWorker.register('sw.js').catch(function() {
    // Without it the page still works, online.
  });
}
