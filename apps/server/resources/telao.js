// The results server's TV page: the exporter's index viewer, told of each new version as soon as the
// server has it, and in a corner the phone page's address as a QR code and in words.
'use strict';

(function () {
  if (!window.GR_VISOR) {
    // No version yet: the viewer comes with the first one.
    GR_VIVO.seguir({ aoEstado: (estado) => { if (estado.versao) location.reload(); } });
    return;
  }
  const canto = document.createElement('aside');
  canto.id = 'gr-celular';
  canto.setAttribute('aria-label', 'Resultados no celular');
  Object.assign(canto.style, {
    position: 'fixed', right: '12px', bottom: '12px', zIndex: '10', background: '#FFFFFF', color: '#000000',
    padding: '10px', borderRadius: '8px', textAlign: 'center', font: '18px verdana, sans-serif',
    boxShadow: '0 0 8px rgba(0, 0, 0, 0.5)',
  });
  const codigo = document.createElement('div');
  codigo.id = 'gr-qr';
  codigo.style.width = '180px';
  codigo.style.margin = '0 auto';
  const legenda = document.createElement('div');
  legenda.textContent = 'Resultados no celular:';
  const endereco = document.createElement('div');
  endereco.id = 'gr-endereco';
  endereco.style.fontWeight = 'bold';
  canto.append(codigo, legenda, endereco);
  document.body.append(canto);
  // The leaderboard and the page keep to the left of the corner: no row goes under the code.
  const quadro = document.getElementById('quadro');
  if (quadro) quadro.style.marginRight = '236px';
  window.dispatchEvent(new Event('resize'));
  let mostrado = '';

  function mostrarEndereco(enderecos) {
    const url = (enderecos && enderecos[0]) || location.origin + '/';
    if (url === mostrado) return;
    mostrado = url;
    const qr = qrcode(0, 'M');
    qr.addData(url);
    qr.make();
    codigo.innerHTML = qr.createSvgTag({ cellSize: 4, margin: 0, scalable: true });
    endereco.textContent = url.replace(/^http:\/\//, '').replace(/\/$/, '');
    canto.dataset.url = url;
  }

  GR_VIVO.seguir({
    aoEstado(estado) {
      mostrarEndereco(estado.enderecos);
      // The viewer reads the status script, as it does from a folder; it ignores a version it has.
      const script = document.createElement('script');
      script.src = 'indice/estado.js?t=' + Date.now();
      script.onload = script.onerror = () => script.remove();
      document.head.append(script);
    },
  });
})();
