// telefone.js
