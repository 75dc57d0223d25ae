// The one-file interactive report: the event written into the page is opened as if the user had
// chosen it with "Abrir Corrida", so the page starts on its first view. Without one (the template
// itself), the page is the site as it comes.
'use strict';

(function () {
  let corrida;
  try {
    corrida = JSON.parse(document.getElementById('corrida-embutida').textContent);
  } catch {
    return;
  }
  if (!corrida || typeof corrida.dados !== 'string') {
    return;
  }
  const binario = atob(corrida.dados);
  const bytes = new Uint8Array(binario.length);
  for (let i = 0; i < binario.length; ++i) {
    bytes[i] = binario.charCodeAt(i);
  }
  const transferencia = new DataTransfer();
  transferencia.items.add(new File([bytes], corrida.nome, { type: 'application/octet-stream' }));
  const entrada = document.getElementById('OpenDialog');
  entrada.files = transferencia.files;
  entrada.dispatchEvent(new Event('change'));
})();
