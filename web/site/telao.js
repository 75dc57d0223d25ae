// The track screen's window: what the site's page sends it (telao_fonte.js) drawn as a leaderboard
// for a TV; the report page itself one key away ("P"), full screen on "F". Like the exporter's index
// page it turns through the views ("R", or #rodar=S in the address), changes size ("+", "-", or
// #zoom=Z) and steps through the views with the arrows, asking the page for each view it shows.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const corpo = $('Classificacao').tBodies[0];
  const quadro = $('Quadro_Telao');
  const pagina = $('Pagina_Telao');
  // Each whole row scrolled after this long; at the end, back to the top.
  const PASSO_MS = 3000;
  // Without news for this long while a file is followed, the time turns red.
  const ANTIGO_MS = 60000;
  const PADRAO = { rodar: 0, zoom: 1 };
  // The report page runs nothing and fetches nothing: its frame is sandboxed without scripts, and
  // this policy comes first in its document.
  const POLITICA_PAGINA = '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; ' +
    'style-src \'unsafe-inline\'; img-src data:; font-src data:">';
  let primeira = 0;
  let ultimaNoticia = 0;
  let seguindo = false;
  // The views in the page's order, the one on show, since when, and whether its last row was seen.
  let visoes = [];
  let visao = null;
  let exibidaDesde = 0;
  let fimVisto = false;
  let ultimoRodar = 15;
  let opcoes = lerOpcoes();

  function lerOpcoes() {
    const lidas = { ...PADRAO };
    for (const par of location.hash.replace(/^#/, '').split('&')) {
      const [nome, valor] = par.split('=');
      const n = parseFloat(String(valor).replace(',', '.'));
      if (Object.hasOwn(PADRAO, nome) && Number.isFinite(n) && n >= 0) {
        lidas[nome] = n;
      }
    }
    lidas.zoom = Math.min(4, Math.max(0.25, lidas.zoom || 1));
    if (lidas.rodar > 0) {
      ultimoRodar = lidas.rodar;
    }
    return lidas;
  }

  function gravarOpcoes() {
    const partes = Object.keys(PADRAO).filter((k) => opcoes[k] !== PADRAO[k])
      .map((k) => `${k}=${Math.round(opcoes[k] * 100) / 100}`);
    history.replaceState(null, '', partes.length ? '#' + partes.join('&') : location.pathname + location.search);
    aplicarOpcoes();
  }

  function aplicarOpcoes() {
    document.body.style.setProperty('--zoom', String(opcoes.zoom));
    document.body.dataset.rodar = String(opcoes.rodar);
    document.body.dataset.zoom = String(opcoes.zoom);
  }

  function celula(linha, classe, texto) {
    const td = linha.insertCell();
    td.className = classe;
    td.textContent = texto;
    return td;
  }

  function mostrar(dados) {
    $('TX_Evento').textContent = dados.evento;
    $('TX_Visao').textContent = dados.titulo;
    $('TX_Hora').textContent = dados.atualizado;
    $('TX_Hora').classList.remove('antigo');
    seguindo = dados.seguindo;
    ultimaNoticia = Date.now();
    visoes = dados.visoes || [];
    if (dados.visao !== visao) {
      exibidaDesde = Date.now();
      fimVisto = false;
    }
    visao = dados.visao;
    corpo.replaceChildren();
    for (const piloto of dados.linhas) {
      const linha = corpo.insertRow();
      celula(linha, 'pos', piloto.posicao);
      celula(linha, 'num', piloto.numero);
      celula(linha, 'piloto', piloto.nome);
      celula(linha, 'voltas', piloto.voltas);
      celula(linha, 'dif', piloto.diferenca);
      const melhor = celula(linha, 'melhor', '');
      const tempo = document.createElement('span');
      tempo.textContent = piloto.melhor;
      if (piloto.cor) {
        tempo.style.background = piloto.cor;
        tempo.style.color = piloto.corTexto;
      }
      melhor.append(tempo);
    }
    pagina.srcdoc = POLITICA_PAGINA + dados.pagina;
    primeira = 0;
    quadro.scrollTop = 0;
    document.body.dataset.visao = String(dados.visao);
    document.body.dataset.vez = String(Number(document.body.dataset.vez || 0) + 1);
  }

  // The page shows the view asked for and sends it here.
  function pedir(passo) {
    if (visoes.length === 0) {
      return;
    }
    const i = visoes.indexOf(visao);
    const proxima = visoes[(i + passo + visoes.length) % visoes.length];
    window.opener?.postMessage({ tipo: 'telao-visao', visao: proxima }, '/');
  }

  // As many rows as fit are shown; the rest come by one whole row at a time.
  function rolar() {
    const linhas = corpo.rows;
    const cabecalho = $('Classificacao').tHead.offsetHeight;
    if (linhas.length > 0 && pagina.hidden && quadro.scrollHeight > quadro.clientHeight) {
      const noFim = quadro.scrollTop + quadro.clientHeight >= quadro.scrollHeight - 1;
      if (noFim) {
        fimVisto = true;
      }
      primeira = noFim ? 0 : Math.min(primeira + 1, linhas.length - 1);
      quadro.scrollTo({ top: primeira === 0 ? 0 : linhas[primeira].offsetTop - cabecalho, behavior: 'smooth' });
    } else {
      fimVisto = true;
    }
    if (seguindo && Date.now() - ultimaNoticia > ANTIGO_MS) {
      $('TX_Hora').classList.add('antigo');
    }
  }

  // Each view stays its time and, when its rows do not fit, until the last one was seen.
  function girar() {
    if (opcoes.rodar > 0 && visoes.length > 1 && fimVisto && Date.now() - exibidaDesde >= opcoes.rodar * 1000) {
      exibidaDesde = Date.now();
      pedir(1);
    }
  }

  function mudarZoom(passo) {
    opcoes.zoom = Math.min(4, Math.max(0.25, Math.round((opcoes.zoom + passo) * 10) / 10));
    gravarOpcoes();
  }

  window.addEventListener('message', (evento) => {
    // Only the page that wrote this window, of its own origin; a reply goes to that origin ("/").
    if (evento.source === window.opener && evento.origin === self.origin && evento.data &&
        evento.data.tipo === 'telao') {
      mostrar(evento.data);
    }
  });
  window.addEventListener('hashchange', () => {
    opcoes = lerOpcoes();
    aplicarOpcoes();
  });
  document.addEventListener('keydown', (evento) => {
    if (evento.ctrlKey || evento.altKey || evento.metaKey) {
      return;
    }
    const tecla = evento.key.length === 1 ? evento.key.toLowerCase() : evento.key;
    if (tecla === 'p') {
      pagina.hidden = !pagina.hidden;
    } else if (tecla === 'f') {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else {
        document.documentElement.requestFullscreen().catch(() => {});
      }
    } else if (tecla === 'r') {
      opcoes.rodar = opcoes.rodar > 0 ? 0 : ultimoRodar;
      exibidaDesde = Date.now();
      gravarOpcoes();
    } else if (tecla === '+' || tecla === '=') {
      mudarZoom(0.1);
    } else if (tecla === '-') {
      mudarZoom(-0.1);
    } else if (tecla === 'ArrowRight' || tecla === 'ArrowLeft') {
      exibidaDesde = Date.now();
      pedir(tecla === 'ArrowRight' ? 1 : -1);
    }
  });
  aplicarOpcoes();
  setInterval(rolar, PASSO_MS);
  setInterval(girar, 250);
  // Ready: the page that opened this window sends what it shows.
  window.opener?.postMessage({ tipo: 'telao-pronto' }, '/');
})();
