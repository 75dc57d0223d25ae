// vivo.js
