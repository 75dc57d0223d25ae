// telao.js
